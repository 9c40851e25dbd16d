#!/usr/bin/env bash
# Every ELF file under the folders given, and its RPATH and RUNPATH: the dynamic loader searches
# each entry for the libraries the file needs, so an entry is a folder that anyone able to write
# there can plant a library in. An empty entry is the current directory, a relative one is
# taken from the current directory, and $ORIGIN is the file's own folder, which nothing of this
# project needs: the project's libraries are static and the others are the system's. Fails
# naming each file with such an entry.
#   percorsi_librerie.sh READELF FOLDER...
set -euo pipefail
readelf=$1
shift

letti=0
fallimenti=0
while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
    letti=$((letti + 1))
    detti=""
    dinamica=$("$readelf" -d "$file" 2>&1) || {
        echo "FAIL: $file: readelf: $dinamica" >&2
        fallimenti=$((fallimenti + 1))
        continue
    }
    # Lines such as " 0x...1d (RUNPATH)  Library runpath: [a:b]".
    while IFS= read -r riga; do
        [[ $riga =~ \((RPATH|RUNPATH)\).*\[(.*)\]$ ]] || continue
        tipo=${BASH_REMATCH[1]} percorso=${BASH_REMATCH[2]}
        resto=$percorso
        while :; do
            voce=${resto%%:*}
            if [ -z "$voce" ]; then
                perche="an empty entry (the current directory)"
            elif [[ $voce == *'$ORIGIN'* || $voce == *'${ORIGIN}'* ]]; then
                perche="$voce (the file's own folder)"
            elif [[ $voce != /* ]]; then
                perche="$voce (relative to the current directory)"
            else
                perche=""
            fi
            # Each kind of entry named once for the file.
            if [ -n "$perche" ] && [[ $detti != *"<$perche>"* ]]; then
                echo "FAIL: $file: $tipo [$percorso] has $perche" >&2
                detti+="<$perche>"
            fi
            [[ $resto == *:* ]] || break
            resto=${resto#*:}
        done
    done <<<"$dinamica"
    [ -z "$detti" ] || fallimenti=$((fallimenti + 1))
done < <(find "$@" -type f -print0)

# A folder without programs would check nothing.
if [ "$letti" -eq 0 ]; then
    echo "FAIL: no ELF file under $*" >&2
    exit 1
fi
echo "$letti ELF files read, $fallimenti with a library search path that nobody chose"
[ "$fallimenti" -eq 0 ]
