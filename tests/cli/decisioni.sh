#!/usr/bin/env bash
# The dictionary's decisions kept in the tree, against the installed Italian dictionary:
#   decisioni.sh DECISIONI_H PROGRAM
# The files they record are the installed ones, and the list is exactly the consonant origins
# that hunspell picks: of every form "t" + V + "s" that the dictionary makes (V beginning with
# a vowel), as unmunch lists them, those that zirbolese-cli decodes V + "sta" to under
# DICPATH, where hunspell decides. Without DICPATH, where the list decides, every decoding is
# the same, and hunspell is never loaded.
set -uo pipefail
elenco=$1
cli=$2
cartella=/usr/share/hunspell
# shellcheck source-path=SCRIPTDIR source=comune.sh
source "$(dirname "${BASH_SOURCE[0]}")/comune.sh"
export LC_ALL=C
unset DICPATH
for programma in unmunch strace; do
    command -v $programma > /dev/null || { echo "$programma is missing: scripts/deps test" >&2; exit 1; }
done

# The files as cksum describes them, "CRC SIZE EXTENSION", recorded and installed.
sed -nE 's/.*\{"\.(aff|dic)", ([0-9]+)u, ([0-9]+)\}.*/\2 \3 \1/p' "$elenco" > "$tmp/registrati"
(cd "$cartella" && cksum it_IT.aff it_IT.dic) | sed -E 's/ it_IT\./ /' > "$tmp/installati"
grep -oE '"t[A-Za-z]+s"' "$elenco" | tr -d '"' | sort > "$tmp/elenco"

# The dictionary's forms of that shape, their Zirbolese, and how hunspell decodes each.
unmunch "$cartella/it_IT.dic" "$cartella/it_IT.aff" 2> /dev/null |
    grep -E '^t[AEIOUaeiou][A-Za-z]*s$' | sort -u > "$tmp/forme"
[ -s "$tmp/forme" ] || fallito "unmunch lists no form of the dictionary"
sed -E 's/^t(.*)s$/\1sta/' "$tmp/forme" > "$tmp/zirbolese"
DICPATH=$cartella "$cli" -d "$tmp/zirbolese" > "$tmp/hunspell"
paste -d ' ' "$tmp/forme" "$tmp/hunspell" | awk '$1 == $2 { print $1 }' > "$tmp/vincitrici"

if ! cmp -s "$tmp/registrati" "$tmp/installati" || ! cmp -s "$tmp/elenco" "$tmp/vincitrici"; then
    fallito "$elenco does not describe the installed dictionary; for it, write
$(cat "$tmp/installati")
and the consonant origins
$(tr '\n' ' ' < "$tmp/vincitrici")"
fi

# The list, where it serves, decides as hunspell does: on those words, and on the Italian
# text's translation.
"$cli" -d "$tmp/zirbolese" | cmp -s - "$tmp/hunspell" ||
    fallito "the list and hunspell decode the dictionary's forms differently"
"$cli" "$qui/testo.txt" > "$tmp/testo.zir"
cmp -s <("$cli" -d "$tmp/testo.zir") <(DICPATH=$cartella "$cli" -d "$tmp/testo.zir") ||
    fallito "the list and hunspell decode the Italian text differently"

# Where the list serves, hunspell never reads the dictionary: only the check of its files
# opens them (close-on-exec, as the program opens everything). Under DICPATH hunspell does
# (fopen, without it), which shows that the trace would see it.
hunspell_legge() {
    printf 'ennista apista\n' | strace -f -qq -e trace=openat -o "$tmp/traccia" "$cli" -d > "$tmp/out"
    [ "$(cat "$tmp/out")" = "tennis api" ] || fallito "decodifica sotto strace: $(cat "$tmp/out")"
    grep 'it_IT\.\(aff\|dic\)' "$tmp/traccia" | grep -qv O_CLOEXEC
}
if cmp -s "$tmp/registrati" "$tmp/installati"; then
    ! hunspell_legge || fallito "hunspell reads the dictionary that the list was made from"
fi
DICPATH=$cartella hunspell_legge || fallito "under DICPATH, hunspell does not read the dictionary"

finisci decisioni
