#!/usr/bin/env bash
# scripts/run where there is no display: one line that says what to do instead, and a failure
# status, before anything is built, instead of Qt's abort after a whole build.
#   senza_display.sh SCRIPTS_RUN
set -uo pipefail
uscita=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$1" 2>&1)
stato=$?
righe=$(printf '%s\n' "$uscita" | wc -l)
fallito=0
[ "$stato" -eq 1 ] || { echo "FAIL: status $stato, not 1" >&2; fallito=1; }
[ "$righe" -eq 1 ] || { echo "FAIL: $righe lines, not one" >&2; fallito=1; }
[[ $uscita == *"desktop session"* && $uscita == *scripts/web* ]] ||
    { echo "FAIL: it names neither a desktop session nor scripts/web" >&2; fallito=1; }
printf '%s\n' "$uscita"
exit "$fallito"
