#!/usr/bin/env bash
# scripts/deps against a made-up package database: dpkg-query, apt-get, apt-cache and sudo
# replaced on the search path by stand-ins that answer from a table and log what apt was
# asked.
#   deps.sh SCRIPTS_DEPS
set -euo pipefail
deps=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"

# dpkg-query -W -f=FORMAT PACKAGE: the package's line of $tmp/stato, "PACKAGE STATUS
# MAINTAINER..."; a package without a line is installed, by Debian.
cat >"$tmp/bin/dpkg-query" <<'FINE'
#!/usr/bin/env bash
formato=${2#-f=}
riga=$(grep "^$3 " "$STATO" || echo "$3 installed Debian Maintainers")
read -r _ stato maintainer <<<"$riga"
case "$formato" in
    '${db:Status-Status}') printf '%s' "$stato" ;;
    '${Maintainer}') printf '%s' "$maintainer" ;;
    '${Version}') printf '1.0' ;;
esac
FINE
# apt-get: logged; while $tmp/bloccato holds a number, that many calls find the lock held.
cat >"$tmp/bin/apt-get" <<'FINE'
#!/usr/bin/env bash
echo "$*" >>"$REGISTRO"
n=$(cat "$BLOCCATO" 2>/dev/null || echo 0)
if [ "$n" -gt 0 ]; then
    echo $((n - 1)) >"$BLOCCATO"
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 42 (apt-get)" >&2
    exit 100
fi
FINE
# apt-cache show nodejs: another archive's newer nodejs before Debian's.
cat >"$tmp/bin/apt-cache" <<'FINE'
#!/usr/bin/env bash
printf 'Package: nodejs\nVersion: 20.1.0-1nodesource1\nMaintainer: Someone <n@nodesource.example>\n\n'
printf 'Package: nodejs\nVersion: 18.20.4+dfsg-1\nMaintainer: Debian Javascript Maintainers <d@debian.example>\n\n'
FINE
printf '#!/bin/sh\nexec "$@"\n' >"$tmp/bin/sudo"
chmod +x "$tmp/bin"/*
export PATH="$tmp/bin:$PATH" STATO=$tmp/stato REGISTRO=$tmp/registro BLOCCATO=$tmp/bloccato

fallito=0
caso() {
    echo "$1" >&2
    shift
    rm -f "$tmp/registro" "$tmp/bloccato"
    : >"$tmp/registro"
    printf '%s\n' "$@" >"$tmp/stato"
}
sbaglia() {
    echo "  FAILED: $*" >&2
    fallito=1
}

caso "unpacked and configured, triggers still to run: installed, apt is not called" \
    "valgrind triggers-pending Debian" "clang-format triggers-awaited Debian"
"$deps" ci 2>"$tmp/err" || sbaglia "scripts/deps failed: $(cat "$tmp/err")"
[ ! -s "$tmp/registro" ] || sbaglia "apt-get was called: $(cat "$tmp/registro")"

caso "a package half configured or missing is installed, after waiting for a held lock" \
    "valgrind half-configured Debian" "clang-format not-installed Debian"
echo 1 >"$tmp/bloccato"
"$deps" ci 2>"$tmp/err" || sbaglia "scripts/deps failed: $(cat "$tmp/err")"
grep -q 'waiting for another apt or dpkg to finish' "$tmp/err" ||
    sbaglia "no message about the held lock: $(cat "$tmp/err")"
[ "$(grep -c 'waiting' "$tmp/err")" -le 1 ] || sbaglia "the wait was announced more than once"
grep -q 'install .*clang-format valgrind' "$tmp/registro" ||
    sbaglia "apt-get did not install both: $(cat "$tmp/registro")"
[ "$(grep -c update "$tmp/registro")" -eq 2 ] ||
    sbaglia "apt-get update was not tried again while the lock was held: $(cat "$tmp/registro")"

caso "nodejs to install: Debian's version, not another archive's newer one" \
    "nodejs not-installed Debian"
"$deps" web 2>"$tmp/err" || sbaglia "scripts/deps failed: $(cat "$tmp/err")"
grep -q 'install .*nodejs=18.20.4+dfsg-1' "$tmp/registro" ||
    sbaglia "nodejs was not asked for in Debian's version: $(cat "$tmp/registro")"

caso "another archive's nodejs installed: named, not taken silently for Debian's" \
    "nodejs installed Someone <n@nodesource.example>"
"$deps" web 2>"$tmp/err" || sbaglia "scripts/deps failed: $(cat "$tmp/err")"
grep -q "is not Debian's" "$tmp/err" || sbaglia "nothing said of the foreign nodejs"

exit "$fallito"
