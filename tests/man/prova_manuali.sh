#!/usr/bin/env bash
# The manual pages as man shows them, from the build's man folder:
#   prova_manuali.sh MAN_FOLDER PROGRAM_CLI PAGE...     (a PAGE is NAME.SECTION)
# each page is found by man in its language, renders without a warning, has the NAME line
# that whatis and apropos read, and zirbolese-cli's pages list exactly the options of its
# --help, and their examples, run, write what the pages say.
set -uo pipefail
cartella=$1
cli=$2
shift 2
export MANPATH=$cartella MANWIDTH=80 MANROFFSEQ=

errori=0
fallito() {
    echo "FALLITO: $*" >&2
    errori=$((errori + 1))
}

# The options that lines name before their explanation, in --help's way ("  -d, --decode   ...")
# or as scdoc items ("*-d*, *--decode*", "*--jobs*=_N_"), one a line, sorted.
opzioni() { sed -E 's/^ +//; s/  .*//; s/[*_]//g; s/, /\n/g' | sort -u; }

opzioni_aiuto=$("$cli" --help | grep -E '^ +-' | opzioni)
[ -n "$opzioni_aiuto" ] || fallito "zirbolese-cli --help lists no options"

for voce in "$@"; do
    nome=${voce%.*} sezione=${voce##*.}
    for lingua in en it; do
        if [ $lingua = en ]; then atteso=$cartella/man$sezione/$nome.$sezione
        else atteso=$cartella/$lingua/man$sezione/$nome.$sezione; fi
        pagina=$(LC_ALL=C.UTF-8 LANGUAGE= man -w -L $lingua "$sezione" "$nome" 2>&1)
        if [ "$pagina" != "$atteso" ]; then
            fallito "man -L $lingua $sezione $nome finds \"$pagina\", not $atteso"
            continue
        fi
        avvisi=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l -Tutf8 -Z "$pagina" 2>&1 >/dev/null)
        [ -z "$avvisi" ] || fallito "$pagina: man warns: $avvisi"
        whatis=$(lexgrog "$pagina" 2>&1)
        [[ $whatis == *": \"$nome - "?* ]] || fallito "$pagina: no NAME line for whatis: $whatis"
        if [ "$nome" = zirbolese-cli ]; then
            opzioni_pagina=$(grep -E '^\*-' "$cartella/../$nome.$sezione$([ $lingua = en ] ||
                echo .$lingua).scd" | opzioni)
            [ "$opzioni_pagina" = "$opzioni_aiuto" ] ||
                fallito "$pagina lists the options [$(echo $opzioni_pagina)]," \
                    "--help [$(echo $opzioni_aiuto)]"
        fi
    done
done

# esempi SCD: the example session of a page, the ``` block of its EXAMPLES (ESEMPI) section,
# as man shows it: scdoc's backslash escapes undone.
esempi() {
    awk '/^# (EXAMPLES|ESEMPI)$/ { dentro = 1; next } /^# / { dentro = 0 }
         dentro && /^```$/ { blocco = !blocco; next } dentro && blocco' "$1" | sed -E 's/\\(.)/\1/g'
}

# The session replayed in an empty folder, with the tool built: each "$ " line is run and
# followed by what it writes, which must give back the page's block.
programmi=$(cd "$(dirname "$cli")" && pwd)
for lingua in "" .it; do
    scd=$cartella/../zirbolese-cli.1$lingua.scd
    sessione=$(esempi "$scd")
    [ -n "$sessione" ] || { fallito "$scd: no example session"; continue; }
    prova=$(mktemp -d)
    ottenuta=$(cd "$prova" && while IFS= read -r riga; do
        [[ $riga == '$ '* ]] || continue
        printf '%s\n' "$riga"
        PATH=$programmi:$PATH bash -c "${riga#'$ '}" 2>&1
    done <<< "$sessione")
    rm -rf "$prova"
    [ "$ottenuta" = "$sessione" ] ||
        fallito "$scd: the examples write, run:"$'\n'"$ottenuta"$'\n'"not what the page says:"$'\n'"$sessione"
done

[ "$errori" -eq 0 ] || { echo "$errori case(s) failed" >&2; exit 1; }
