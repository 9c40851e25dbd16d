#!/usr/bin/env bash
# Runs zirbolese-cli itself on one group of cases; CTest runs one test per group.
#   prova_cli.sh GROUP PROGRAM [SHIM]
# SHIM, for the group rifiuto: the library preloaded to refuse a thread (filo_rifiutato.cpp).
# Inputs and expected outputs in the tables are printf %b strings, so that they can hold
# CR, NUL and bytes that are not UTF-8.
set -uo pipefail
gruppo=$1
cli=$2
# shellcheck source-path=SCRIPTDIR source=comune.sh
source "$(dirname "${BASH_SOURCE[0]}")/comune.sh"
export LC_ALL=C
# The default dictionary search, unless a case sets its own.
unset DICPATH

# esegui ARGS...: runs the program on $tmp/in, into $tmp/out and $tmp/err; sets $stato.
esegui() {
    "$cli" "$@" < "$tmp/in" > "$tmp/out" 2> "$tmp/err"
    stato=$?
}

# mostra FILE: a file's bytes, readable in a failure message.
mostra() { od -An -c "$1" | head -c 600; }

# tabella ARGS...: reads "name|input|expected" lines from stdin and checks each case: the
# exact bytes out, status 0, nothing on standard error.
tabella() {
    local nome ingresso atteso
    while IFS='|' read -r nome ingresso atteso; do
        [ -n "$nome" ] || continue
        printf '%b' "$ingresso" > "$tmp/in"
        printf '%b' "$atteso" > "$tmp/atteso"
        esegui "$@"
        [ "$stato" -eq 0 ] || fallito "$nome: stato $stato"
        cmp -s "$tmp/out" "$tmp/atteso" ||
            fallito "$nome ($*): uscita$(mostra "$tmp/out") invece di$(mostra "$tmp/atteso")"
        [ ! -s "$tmp/err" ] || fallito "$nome: standard error: $(cat "$tmp/err")"
    done
}

# lettere N C: N copies of the letter C.
lettere() { head -c "$1" /dev/zero | tr '\0' "$2"; }

# produce ARGS... FILE ATTESO MESSAGGIO: the program on FILE must write exactly ATTESO.
produce() {
    local messaggio=${*: -1} atteso=${*: -2:1} file=${*: -3:1}
    "$cli" "${@:1:$#-3}" "$file" > "$tmp/out" && cmp -s "$tmp/out" "$atteso" ||
        fallito "$messaggio"
}

traduzione() {
    tabella <<'EOF_'
vocale|amico|amicosta
consonante|Roma|omaRa
consonanti in fila|strada|tradasa
una consonante|b|ba
una vocale|a|asta
la Y è una consonante|Yuri yoga|uriYa ogaya
maiuscole|ELENA CASA|ELENAsta ASACa
testo vuoto||
senza lettere|1958, 1961.\n|1958, 1961.\n
punteggiatura e CR LF|ciao, amico!\r\n|iaoca, amicosta!\r\n
accenti e apostrofi|perché è l'una|erchpaé è la'unasta
cifre dentro le parole|U2 abc123def|Usta2 abcsta123efda
byte nulli e non UTF-8|\0ciao\xff\xfeamico\x80b\xc3|\0iaoca\xff\xfeamicosta\x80ba\xc3
EOF_

    # Files in order, standard input for "-", each file a text of its own.
    printf 'ca' > "$tmp/uno"
    printf 'sa' > "$tmp/due"
    printf 'mare\n' > "$tmp/in"
    esegui "$tmp/uno" - "$tmp/due"
    printf 'acaarema\nasa' > "$tmp/atteso"
    [ "$stato" -eq 0 ] && cmp -s "$tmp/out" "$tmp/atteso" ||
        fallito "file e -: stato $stato, uscita$(mostra "$tmp/out")"

    # Options anywhere among the files, grouped, or cut to a prefix that names one alone; even
    # when POSIXLY_CORRECT asks for options first.
    printf 'omaRa' > "$tmp/uno"
    printf 'amicosta' > "$tmp/due"
    printf 'Roma' > "$tmp/atteso"
    for opzioni in "-d" "--dec" "--d" "--decode"; do
        produce $opzioni "$tmp/uno" "$tmp/atteso" "$opzioni"
        POSIXLY_CORRECT=1 "$cli" "$tmp/uno" $opzioni "$tmp/due" > "$tmp/out" &&
            [ "$(cat "$tmp/out")" = "Romaamico" ] || fallito "$opzioni dopo un file: $(cat "$tmp/out")"
    done

    # After "--", a name that looks like an option is a file.
    printf 'dado' > "$tmp/-d"
    (cd "$tmp" && "$cli" -- -d > out 2> err)
    printf 'adoda' > "$tmp/atteso"
    cmp -s "$tmp/out" "$tmp/atteso" || fallito "-- -d: uscita$(mostra "$tmp/out")"
}

decodifica() {
    tabella -d <<'EOF_'
consonante|omaRa|Roma
consonanti in fila|tradasa|strada
una consonante|ba|b
vocale|amicosta|amico
la Y è una consonante|uriYa ogaya|Yuri yoga
il dizionario conosce solo l'origine per consonante|ennista|tennis
il dizionario le conosce entrambe: vince la vocale|apista|api
il dizionario non ne conosce nessuna: vince la vocale|universitstaà|università
parole di una lettera|asta Esta|a E
nessuna origine|ciao boa aa a ASTA|ciao boa aa a ASTA
maiuscole e suffissi minuscoli|ELENAsta ASACa ASTa|ELENA CASA TAS
accenti e apostrofi|erchpaé è la'unasta|perché è l'una
byte nulli e non UTF-8|\0iaoca\xff\xfeamicosta\x80ba\xc3|\0ciao\xff\xfeamico\x80b\xc3
EOF_

    # A dictionary of our own, through DICPATH: it knows "tas" and "tapis", not "api".
    mkdir "$tmp/diz"
    printf 'SET UTF-8\n' > "$tmp/diz/it_IT.aff"
    printf '2\ntas\ntapis\n' > "$tmp/diz/it_IT.dic"
    DICPATH="$tmp/vuota:$tmp/diz" tabella -d <<'EOF_'
le parole di una lettera sono nel dizionario|asta|a
solo l'origine per consonante nel dizionario|apista|tapis
nessuna delle due nel dizionario|ennista|enni
EOF_

    # A dictionary that is a FIFO or a device is refused, by name, and nothing hangs: decoding
    # goes on by the fixed rule.
    mkdir "$tmp/fifo" "$tmp/dispositivo"
    mkfifo "$tmp/fifo/it_IT.dic"
    ln -s /dev/zero "$tmp/dispositivo/it_IT.dic"
    for cartella in fifo dispositivo; do
        cp "$tmp/diz/it_IT.aff" "$tmp/$cartella/"
        printf 'apista\n' > "$tmp/in"
        DICPATH="$tmp/$cartella" timeout 10 "$cli" -d < "$tmp/in" > "$tmp/out" 2> "$tmp/err"
        stato=$?
        [ "$stato" -eq 0 ] && [ "$(cat "$tmp/out")" = api ] &&
            grep -qF "«$tmp/$cartella/it_IT.dic» ignorato: non è un file regolare" "$tmp/err" ||
            fallito "dizionario $cartella: stato $stato, uscita $(cat "$tmp/out"), $(cat "$tmp/err")"
    done

    # A dictionary far larger than any real one is refused by its size, without reading it;
    # one too large for the memory left (here by the count of affix rules, which hunspell
    # makes room for first) is passed over as missing: nothing decoded before is lost, the
    # later files are still read.
    mkdir "$tmp/enorme" "$tmp/affamato"
    cp "$tmp/diz/it_IT.aff" "$tmp/enorme/"
    truncate -s 20G "$tmp/enorme/it_IT.dic"
    printf 'SET UTF-8\nSFX A Y 200000000\nSFX A 0 s .\n' > "$tmp/affamato/it_IT.aff"
    printf '1\ntapi/A\n' > "$tmp/affamato/it_IT.dic"
    printf 'iaoca ondoma\napista\n' > "$tmp/in"
    printf 'omaRa\n' > "$tmp/dopo"
    while IFS='|' read -r cartella limite motivo; do
        (ulimit -v "$limite" && DICPATH=$tmp/$cartella timeout 10 "$cli" -d - "$tmp/dopo") \
            < "$tmp/in" > "$tmp/out" 2> "$tmp/err"
        stato=$?
        [ "$stato" -eq 0 ] && [ "$(cat "$tmp/out")" = "$(printf 'ciao mondo\napi\nRoma')" ] &&
            [ "$(head -n1 "$tmp/err")" = "zirbolese-cli: dizionario «$tmp/$cartella/it_IT.dic» ignorato: $motivo" ] &&
            [ "$(wc -l < "$tmp/err")" -eq 2 ] ||
            fallito "dizionario $cartella: stato $stato, uscita $(cat "$tmp/out"), $(cat "$tmp/err")"
    done < <(
        echo 'enorme|unlimited|più grande di 64 MiB, troppo per un dizionario'
        [ -n "${ZIRBOLESE_SENZA_LIMITE_MEMORIA:-}" ] || echo 'affamato|200000|memoria esaurita'
    )

    # No dictionary: the fixed rule alone, and one warning for the whole run.
    mkdir "$tmp/vuota"
    printf 'ennista apista\n' > "$tmp/ambiguo"
    printf 'ennista\n' > "$tmp/in"
    DICPATH="$tmp/vuota" esegui -d "$tmp/ambiguo" - "$tmp/ambiguo"
    printf 'enni api\nenni\nenni api\n' > "$tmp/atteso"
    [ "$stato" -eq 0 ] && cmp -s "$tmp/out" "$tmp/atteso" ||
        fallito "senza dizionario: stato $stato, uscita$(mostra "$tmp/out")"
    [ "$(wc -l < "$tmp/err")" -eq 1 ] && grep -q 'dizionario' "$tmp/err" ||
        fallito "senza dizionario, standard error: $(cat "$tmp/err")"
}

flusso() {
    # A word across the boundary of the 64 KiB reads, at each offset around it.
    for k in 1 2 3 4 5 6 7 8; do
        lettere $((65536 - k)) ' ' > "$tmp/spazi"
        { cat "$tmp/spazi"; printf 'strada amico '; } > "$tmp/chiaro"
        { cat "$tmp/spazi"; printf 'tradasa amicosta '; } > "$tmp/zirbolese"
        produce "$tmp/chiaro" "$tmp/zirbolese" "parola a cavallo, $k lettere prima del confine"
        produce -d "$tmp/zirbolese" "$tmp/chiaro" "decodifica a cavallo, $k lettere prima del confine"
    done

    # Words as long as the decoder's word buffer (64 Ki letters) and a little longer, which
    # it moves in part to a temporary file, and one of several megabytes; by each origin.
    export TMPDIR=$tmp
    for n in 65534 65535 65536 65537 65538 65539 3000000; do
        lettere "$n" x > "$tmp/corpo"
        # By the consonant rule: "b" + body -> body + "ba".
        { printf ' b'; cat "$tmp/corpo"; printf '\n'; } > "$tmp/chiaro"
        { printf ' '; cat "$tmp/corpo"; printf 'ba\n'; } > "$tmp/zirbolese"
        produce "$tmp/chiaro" "$tmp/zirbolese" "parola lunga per consonante, $n lettere: codifica"
        produce -d "$tmp/zirbolese" "$tmp/chiaro" "parola lunga per consonante, $n lettere: decodifica"
        # By the vowel rule: "e" + body -> "e" + body + "sta".
        { printf ' e'; cat "$tmp/corpo"; printf '\n'; } > "$tmp/chiaro"
        { printf ' e'; cat "$tmp/corpo"; printf 'sta\n'; } > "$tmp/zirbolese"
        produce "$tmp/chiaro" "$tmp/zirbolese" "parola lunga per vocale, $n lettere: codifica"
        produce -d "$tmp/zirbolese" "$tmp/chiaro" "parola lunga per vocale, $n lettere: decodifica"
        # With no origin: unchanged.
        { printf ' '; cat "$tmp/corpo"; printf '\n'; } > "$tmp/chiaro"
        produce -d "$tmp/chiaro" "$tmp/chiaro" "parola lunga senza origine, $n lettere"
    done

    # Constant memory: a 40 MB word through both directions with 12 MB of address space.
    if [ -z "${ZIRBOLESE_SENZA_LIMITE_MEMORIA:-}" ]; then
        lettere 40000000 b > "$tmp/enorme"
        (ulimit -v 12000 && "$cli" "$tmp/enorme" | "$cli" -d > "$tmp/out") ||
            fallito "parola di 40 MB in 12 MB di memoria"
        cmp -s "$tmp/out" "$tmp/enorme" || fallito "parola di 40 MB: non torna uguale"
    fi

    # No temporary file can be made: long words stay in memory, said once for the whole run,
    # and nothing is lost.
    lettere 200000 x > "$tmp/corpo"
    { printf 'omaRa '; cat "$tmp/corpo"; printf 'ba\n'; } > "$tmp/lunga"
    { printf 'Roma b'; cat "$tmp/corpo"; printf '\n'; } > "$tmp/chiaro"
    cat "$tmp/chiaro" "$tmp/chiaro" > "$tmp/atteso"
    TMPDIR=$tmp/manca "$cli" -d "$tmp/lunga" "$tmp/lunga" > "$tmp/out" 2> "$tmp/err"
    stato=$?
    [ "$stato" -eq 0 ] && cmp -s "$tmp/out" "$tmp/atteso" && [ "$(wc -l < "$tmp/err")" -eq 1 ] &&
        grep -qF "file temporaneo in «$tmp/manca»: file o cartella inesistente; le parole molto lunghe restano in memoria" "$tmp/err" ||
        fallito "senza file temporaneo: stato $stato, $(wc -c < "$tmp/out") byte, $(cat "$tmp/err")"

    # A temporary file that stops taking bytes halfway through a word (here at the size limit,
    # with SIGXFSZ ignored, as on a full disk): the rest of the word goes to memory.
    lettere 3000000 x > "$tmp/corpo"
    { printf 'omaRa '; cat "$tmp/corpo"; printf 'ba\n'; } > "$tmp/lunga"
    { printf 'Roma b'; cat "$tmp/corpo"; printf '\n'; } > "$tmp/atteso"
    (trap '' XFSZ && ulimit -f 1000 && "$cli" -d "$tmp/lunga" 2> "$tmp/err") | cat > "$tmp/out"
    cmp -s "$tmp/out" "$tmp/atteso" && [ "$(wc -l < "$tmp/err")" -eq 1 ] &&
        grep -qF "file troppo grande; le parole molto lunghe restano in memoria" "$tmp/err" ||
        fallito "file temporaneo pieno a metà parola: $(wc -c < "$tmp/out") byte, $(cat "$tmp/err")"

    # The same limit as the caller sets it, the signal not ignored: the program ignores it
    # itself, so that the write fails and the word goes to memory instead of killing it.
    (ulimit -f 1000 && "$cli" -d "$tmp/lunga" 2> "$tmp/err") | cat > "$tmp/out"
    cmp -s "$tmp/out" "$tmp/atteso" &&
        grep -qF "file troppo grande; le parole molto lunghe restano in memoria" "$tmp/err" ||
        fallito "limite alla dimensione dei file: $(wc -c < "$tmp/out") byte, $(cat "$tmp/err")"
    # And past the limit on a regular output, the write error says why.
    lettere 2000000 a > "$tmp/grande"
    (ulimit -f 1000 && "$cli" "$tmp/grande" > "$tmp/out" 2> "$tmp/err")
    stato=$?
    [ "$stato" -eq 1 ] &&
        grep -qF "errore di scrittura sullo standard output: file troppo grande" "$tmp/err" ||
        fallito "uscita oltre il limite alla dimensione dei file: stato $stato, $(cat "$tmp/err")"

    # A word that fits neither a file nor memory: what was decoded before it is written, the
    # failure is reported for its file, the next file is still decoded, status 1.
    if [ -z "${ZIRBOLESE_SENZA_LIMITE_MEMORIA:-}" ]; then
        for n in $(seq 3000); do printf 'omaRa iaoca\n'; done > "$tmp/prima"
        { cat "$tmp/prima"; lettere 40000000 x; printf 'ba fine\n'; } > "$tmp/enorme"
        printf 'omaRa\n' > "$tmp/dopo"
        (ulimit -v 12000 && TMPDIR=$tmp/manca "$cli" -d "$tmp/enorme" "$tmp/dopo") \
            > "$tmp/out" 2> "$tmp/err"
        stato=$?
        { "$cli" -d "$tmp/prima"; printf 'Roma\n'; } > "$tmp/atteso"
        [ "$stato" -eq 1 ] && cmp -s "$tmp/out" "$tmp/atteso" &&
            grep -qF "decodifica di «$tmp/enorme» interrotta a una parola molto lunga: memoria esaurita" "$tmp/err" ||
            fallito "parola che non sta da nessuna parte: stato $stato, $(wc -c < "$tmp/out") byte, $(cat "$tmp/err")"
    fi

    # Input that comes in pieces, as from a pipe: words join across them.
    { printf 'stra'; sleep 0.2; printf 'da ami'; sleep 0.2; printf 'co'; } | "$cli" > "$tmp/out"
    [ "$(cat "$tmp/out")" = "tradasa amicosta" ] || fallito "pezzi da una pipe: $(cat "$tmp/out")"
    { printf 'trada'; sleep 0.2; printf 'sa amicos'; sleep 0.2; printf 'ta'; } |
        "$cli" -d > "$tmp/out"
    [ "$(cat "$tmp/out")" = "strada amico" ] ||
        fallito "pezzi da una pipe, decodifica: $(cat "$tmp/out")"

    # Each line typed is answered before the input ends.
    for opzioni in "" "-d"; do
        coproc interattivo { "$cli" $opzioni; }
        printf 'amico\n' >&"${interattivo[1]}"
        local riga=
        read -t 10 -r riga <&"${interattivo[0]}"
        exec {interattivo[1]}>&-
        wait "$interattivo_PID"
        local attesa=amicosta
        [ -z "$opzioni" ] || attesa=amico
        [ "$riga" = "$attesa" ] || fallito "riga interattiva ($opzioni): «$riga»"
    done
}

errori_() {
    # Usage errors: status 2, the culprit named on standard error, nothing written.
    : > "$tmp/in"
    while IFS='|' read -r nome argomenti colpevole; do
        # shellcheck disable=SC2086
        esegui $argomenti
        [ "$stato" -eq 2 ] || fallito "$nome: stato $stato invece di 2"
        grep -qF -- "«$colpevole»" "$tmp/err" || fallito "$nome: standard error: $(cat "$tmp/err")"
        [ ! -s "$tmp/out" ] || fallito "$nome: ha scritto$(mostra "$tmp/out")"
    done <<'EOF_'
opzione lunga sconosciuta|--decodifica|--decodifica
opzione corta sconosciuta|-x|-x
opzione sconosciuta in un gruppo|-dx|-x
argomento non voluto|--decode=sì|--decode
argomento non voluto da un'abbreviazione|--dec=|--decode
opzione lunga sconosciuta con argomento|--decodifica=sì|--decodifica=sì
solo un uguale|--=d|--=d
opzione sconosciuta dopo un file|file -q|-q
thread senza numero|-j|-j
thread senza numero, in un gruppo|-dj|-j
thread senza numero, lunga|--jobs|--jobs
thread senza numero, abbreviata|--jo|--jobs
thread zero|-j 0|0
thread non numerici|-jx|x
thread troppi|--jobs=1025|1025
thread con segno|--jobs=+4|+4
thread vuoti|--jobs=|
EOF_

    # The version, the copyright and the licence, as GNU tools print them; abbreviated too.
    for opzione in --version --vers --v; do
        esegui "$opzione"
        [ "$stato" -eq 0 ] && head -n1 "$tmp/out" | grep -qE '^zirbolese-cli \(Zirbolese\) [0-9]+\.[0-9]+$' &&
            grep -q '^Copyright (C) [0-9]\{4\} Velmira Orvandi e Galvino Sarpolenti$' "$tmp/out" &&
            grep -q '^Licenza GPLv3+: GNU GPL versione 3 o successiva <https://gnu.org/licenses/gpl.html>\.$' "$tmp/out" &&
            [ ! -s "$tmp/err" ] || fallito "$opzione: stato $stato, $(cat "$tmp/out" "$tmp/err")"
    done
    for opzione in --help -h --he --h; do
        esegui "$opzione"
        # Ending, as GNU tools do, with the home page.
        [ "$stato" -eq 0 ] && grep -q '^Uso: zirbolese-cli' "$tmp/out" &&
            grep -q -- '--decode' "$tmp/out" &&
            tail -n1 "$tmp/out" | grep -qE '^Sito web di Zirbolese: <https?://[^ ]+>$' ||
            fallito "$opzione: stato $stato, ultima riga $(tail -n1 "$tmp/out")"
    done

    # Inputs that cannot be read: status 1, the file named, the other files still done.
    printf 'Roma\n' > "$tmp/buono"
    for cattivo in "$tmp/manca" "$tmp"; do
        esegui "$cattivo" "$tmp/buono"
        [ "$stato" -eq 1 ] || fallito "$cattivo: stato $stato invece di 1"
        grep -qF "«$cattivo»" "$tmp/err" || fallito "$cattivo: standard error: $(cat "$tmp/err")"
        [ "$(cat "$tmp/out")" = "omaRa" ] || fallito "$cattivo: il file buono non è tradotto"
    done

    # Names are shown with control characters escaped, so that none can drive the terminal;
    # valid UTF-8 stays as it is.
    while IFS='|' read -r nome argomento citato; do
        esegui "$(printf '%b' "$argomento")"
        grep -qF -- "$citato" "$tmp/err" ||
            fallito "$nome: standard error: $(od -An -c "$tmp/err" | head -c 400)"
    done <<'EOF_'
a capo e tabulazione|a\nb\tc|«a\nb\tc»
escape del terminale|\033[2J\033]0;x\a|«\033[2J\033]0;x\a»
barra rovescia|a\\nb|«a\\nb»
DEL e C1|\177\302\233|«\177\302\233»
byte non UTF-8|\233\377x\303|«\233\377x\303»
UTF-8 valido|perché ñ € 🐷|«perché ñ € 🐷»
UTF-8 troncato o troppo lungo|\342\202 \300\257 \355\240\200|«\342\202 \300\257 \355\240\200»
opzione|--\033[1m|«--\033[1m»
opzione corta|-\r|«-\r»
EOF_

    # A full disk: reported, status 1; whatever is written, the help included.
    printf 'ciao\n' > "$tmp/in"
    for opzioni in "" -d --help; do
        # shellcheck disable=SC2086
        "$cli" $opzioni < "$tmp/in" > /dev/full 2> "$tmp/err"
        stato=$?
        [ "$stato" -eq 1 ] && grep -q 'scrittura' "$tmp/err" ||
            fallito "/dev/full ($opzioni): stato $stato, $(cat "$tmp/err")"
    done

    # Standard descriptors closed by the caller: no file the program opens takes their place.
    # A closed output is a write error, a closed input a read error; a closed standard error
    # loses the messages and nothing else, even those said while the temporary file is open.
    lettere 200000 x > "$tmp/corpo"
    { cat "$tmp/corpo"; printf 'ba ennista '; cat "$tmp/corpo"; printf 'ba\n'; } > "$tmp/lunga"
    { printf b; cat "$tmp/corpo"; printf ' enni b'; cat "$tmp/corpo"; printf '\n'; } > "$tmp/atteso"
    mkdir -p "$tmp/vuota"
    (export DICPATH=$tmp/vuota TMPDIR=$tmp && "$cli" -d < "$tmp/lunga" > "$tmp/out" 2>&-)
    stato=$?
    [ "$stato" -eq 0 ] && cmp -s "$tmp/out" "$tmp/atteso" ||
        fallito "standard error chiuso: stato $stato, $(wc -c < "$tmp/out") byte"
    printf 'ciao\n' > "$tmp/f"
    while IFS='|' read -r nome comando messaggio; do
        (export DICPATH=$tmp/vuota TMPDIR=$tmp && cd "$tmp" && eval "\"\$cli\" $comando") \
            2> "$tmp/err"
        stato=$?
        [ "$stato" -eq 1 ] && [ "$(cat "$tmp/err")" = "zirbolese-cli: $messaggio" ] ||
            fallito "$nome: stato $stato, $(cat "$tmp/err")"
    done <<'EOF_'
standard output chiuso|-d < lunga >&-|errore di scrittura sullo standard output: descrittore di file non valido
standard output chiuso e un file|f >&-|errore di scrittura sullo standard output: descrittore di file non valido
standard input chiuso|<&- > out|errore di lettura dallo standard input: descrittore di file non valido
EOF_

    # A reader that stops early: a quiet end, status 0, with SIGPIPE ignored or not.
    lettere 3000000 a > "$tmp/grande"
    for segnale in default ignorato; do
        (
            [ "$segnale" = default ] || trap '' PIPE
            "$cli" "$tmp/grande" 2> "$tmp/err" | head -c 10 > /dev/null
            echo "${PIPESTATUS[0]}" > "$tmp/stato"
        )
        [ "$(cat "$tmp/stato")" -eq 0 ] && [ ! -s "$tmp/err" ] ||
            fallito "pipe chiusa ($segnale): stato $(cat "$tmp/stato"), $(cat "$tmp/err")"
    done
    # ... but with the status it had so far: a file that could not be read still counts.
    "$cli" "$tmp/manca" "$tmp/grande" 2> "$tmp/err" | head -c 10 > /dev/null
    stato=${PIPESTATUS[0]}
    [ "$stato" -eq 1 ] && grep -qF "«$tmp/manca»" "$tmp/err" ||
        fallito "pipe chiusa dopo un errore: stato $stato, $(cat "$tmp/err")"

    # An input that is the output file, when that is not empty or is appended to: refused by
    # name, the other files still done, status 1; never a file that grows for ever (the size
    # limit stops a regression at 50 MB).
    while IFS='|' read -r nome prima comando atteso; do
        printf '%b' "$prima" > "$tmp/f"
        printf 'Roma\n' > "$tmp/buono"
        (ulimit -f 50000 && cd "$tmp" && eval "timeout 10 \"\$cli\" $comando") 2> "$tmp/err"
        stato=$?
        [ "$stato" -eq 1 ] && grep -qF ": è anche il file di uscita" "$tmp/err" &&
            [ "$(wc -l < "$tmp/err")" -eq 1 ] && [ "$(cat "$tmp/f")" = "$(printf '%b' "$atteso")" ] ||
            fallito "$nome: stato $stato, $(stat -c %s "$tmp/f") byte, $(cat "$tmp/err")"
    done <<'EOF_'
in coda a se stesso|ciao\n|buono f >> f|ciao\nomaRa
standard input in coda a se stesso|ciao\n|- buono < f >> f|ciao\nomaRa
dopo un file già scritto|ciao\n|buono f > f|omaRa
sopra se stesso|ciao\n|f 1<> f|ciao
vuoto in coda a se stesso||f >> f|
EOF_
    # Another file, or the output file emptied by the shell: read as usual.
    printf 'ciao\n' > "$tmp/f"
    (cd "$tmp" && "$cli" f > g && "$cli" f > f) 2> "$tmp/err" && [ "$(cat "$tmp/g")" = iaoca ] &&
        [ ! -s "$tmp/f" ] || fallito "un file diverso dall'uscita: $(cat "$tmp/err")"

    # A non-blocking output, or input, is waited on, not an error: all is written, status 0.
    python3 - "$cli" "$tmp/grande" <<'EOF_' || fallito "uscita non bloccante"
import fcntl, os, subprocess, sys, time
r, w = os.pipe()
fcntl.fcntl(w, fcntl.F_SETFL, fcntl.fcntl(w, fcntl.F_GETFL) | os.O_NONBLOCK)
programma = subprocess.Popen(sys.argv[1:], stdout=w, stderr=subprocess.PIPE)
os.close(w)
time.sleep(0.3)  # the pipe fills up, and stays full a while
letti = 0
while pezzo := os.read(r, 65536):
    letti += len(pezzo)
errore = programma.stderr.read()
stato = programma.wait()
if (letti, stato, errore) != (os.path.getsize(sys.argv[2]) + len("sta"), 0, b""):
    sys.exit(f"{letti} byte, stato {stato}, {errore!r}")
EOF_
    python3 - "$cli" <<'EOF_' || fallito "ingresso non bloccante"
import fcntl, os, subprocess, sys, time
r, w = os.pipe()
fcntl.fcntl(r, fcntl.F_SETFL, fcntl.fcntl(r, fcntl.F_GETFL) | os.O_NONBLOCK)
programma = subprocess.Popen(sys.argv[1:], stdin=r, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
os.close(r)
os.write(w, b"stra")
time.sleep(0.3)  # nothing to read meanwhile
os.write(w, b"da\n")
os.close(w)
risultato = programma.communicate()
if (risultato, programma.returncode) != ((b"tradasa\n", b""), 0):
    sys.exit(f"{risultato!r}, stato {programma.returncode}")
EOF_
}

parallelo() {
    # A regular file of several MiB is translated on threads, cut between words; the output
    # is byte for byte one thread's, and a pipe's, which streams. The text: prose over many
    # rounds of pieces, a word longer than a thread's piece, one longer than a whole round,
    # runs of blanks, and no line break at the end.
    export TMPDIR=$tmp
    cp "$qui/testo.txt" "$tmp/prosa"
    for k in 1 2 3 4 5 6 7 8 9 10; do cat "$tmp/prosa" "$tmp/prosa" > "$tmp/doppia"; mv "$tmp/doppia" "$tmp/prosa"; done
    { cat "$tmp/prosa"; lettere 700000 q; lettere 3000 ' '; cat "$tmp/prosa"; printf 'x'
      lettere 9000000 e; printf '...\n\nomaRa '; cat "$tmp/prosa"; printf 'Fine'; } > "$tmp/grande"
    "$cli" -j 1 "$tmp/grande" > "$tmp/uno"
    cat "$tmp/grande" | "$cli" > "$tmp/flusso"
    cmp -s "$tmp/uno" "$tmp/flusso" || fallito "-j 1 e una pipe danno uscite diverse"
    "$cli" -d -j 1 "$tmp/uno" > "$tmp/uno.d"
    "$cli" -d < "$tmp/uno" | cat > "$tmp/flusso.d"
    cmp -s "$tmp/uno.d" "$tmp/flusso.d" || fallito "-d -j 1 e una pipe danno uscite diverse"
    for lavori in "-j 2" "-j3" "--jobs=8" "--jobs 5" ""; do
        # shellcheck disable=SC2086
        "$cli" $lavori "$tmp/grande" | cmp -s - "$tmp/uno" || fallito "codifica con «$lavori»"
        # shellcheck disable=SC2086
        "$cli" $lavori < "$tmp/grande" | cmp -s - "$tmp/uno" ||
            fallito "codifica dello standard input con «$lavori»"
        # shellcheck disable=SC2086
        "$cli" -d $lavori "$tmp/uno" | cmp -s - "$tmp/uno.d" || fallito "decodifica con «$lavori»"
    done
    # With a dictionary of hunspell's, which the threads ask in turn.
    mkdir "$tmp/diz"
    cp /usr/share/hunspell/it_IT.aff /usr/share/hunspell/it_IT.dic "$tmp/diz/"
    DICPATH=$tmp/diz "$cli" -d -j 4 "$tmp/uno" | cmp -s - "$tmp/uno.d" ||
        fallito "decodifica con -j 4 e hunspell"
    # Under a tight limit on address space the threads' stacks leave little memory: pieces
    # that find none are written by the reading thread, and nothing changes in the output.
    if [ -z "${ZIRBOLESE_SENZA_LIMITE_MEMORIA:-}" ]; then
        for lavori in 8 3; do
            (ulimit -v 40000 && "$cli" -j $lavori "$tmp/grande" 2> "$tmp/err") | cmp -s - "$tmp/uno" &&
                [ ! -s "$tmp/err" ] ||
                fallito "-j $lavori in 40 MB di memoria: $(cat "$tmp/err")"
        done
    fi
    # Each file is a text of its own, also beside a file read on threads.
    printf 'ca' > "$tmp/poco"
    "$cli" -j 4 "$tmp/poco" "$tmp/grande" "$tmp/poco" > "$tmp/out"
    { printf 'aca'; cat "$tmp/uno"; printf 'aca'; } | cmp -s - "$tmp/out" ||
        fallito "file piccoli e grandi insieme con -j 4"
}

rifiuto() {
    # A thread that cannot be started (EAGAIN, as under a tight limit on threads), whichever
    # it is, or every one: the others do its work, and the output, encoded and decoded, is
    # byte for byte one thread's.
    local shim=${1:?rifiuto: manca la libreria che rifiuta i thread}
    cp "$qui/testo.txt" "$tmp/prosa"
    for k in 1 2 3 4 5 6 7 8 9 10 11 12 13; do cat "$tmp/prosa" "$tmp/prosa" > "$tmp/doppia"; mv "$tmp/doppia" "$tmp/prosa"; done
    "$cli" -j 1 "$tmp/prosa" > "$tmp/uno"
    "$cli" -d -j 1 "$tmp/uno" > "$tmp/uno.d"
    # The sanitizers' runtime, where there is one, comes after the shim.
    local asan=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
    for rifiutato in 1 2 3 4 5 0; do
        ZIRBOLESE_FILO_RIFIUTATO=$rifiutato LD_PRELOAD=$shim ASAN_OPTIONS=$asan \
            "$cli" -j 4 "$tmp/prosa" > "$tmp/out" 2> "$tmp/err"
        stato=$?
        { [ "$stato" -eq 0 ] && cmp -s "$tmp/out" "$tmp/uno" && [ ! -s "$tmp/err" ]; } ||
            fallito "codifica con -j 4 e il thread $rifiutato rifiutato: stato $stato, $(wc -c < "$tmp/out") byte invece di $(wc -c < "$tmp/uno"): $(cat "$tmp/err")"
        ZIRBOLESE_FILO_RIFIUTATO=$rifiutato LD_PRELOAD=$shim ASAN_OPTIONS=$asan \
            "$cli" -d -j 4 "$tmp/uno" > "$tmp/out" 2> "$tmp/err"
        stato=$?
        { [ "$stato" -eq 0 ] && cmp -s "$tmp/out" "$tmp/uno.d" && [ ! -s "$tmp/err" ]; } ||
            fallito "decodifica con -j 4 e il thread $rifiutato rifiutato: stato $stato, $(wc -c < "$tmp/out") byte invece di $(wc -c < "$tmp/uno.d"): $(cat "$tmp/err")"
    done
}

andata_ritorno() {
    # decode(encode(text)) on an Italian text gives back every word, except the listed ones:
    # words with two possible origins where the fixed rule, not the dictionary, decides, and
    # picks the other origin (see eccezioni.txt).
    local testo=$qui/testo.txt
    "$cli" "$testo" > "$tmp/zirbolese" || fallito "codifica: stato $?"
    "$cli" -d "$tmp/zirbolese" > "$tmp/tornato" 2> "$tmp/err" || fallito "decodifica: stato $?"
    [ ! -s "$tmp/err" ] || fallito "decodifica: $(cat "$tmp/err") (serve hunspell-it)"

    # Everything but the words comes back byte for byte.
    cmp -s <(tr -d 'A-Za-z' < "$testo") <(tr -d 'A-Za-z' < "$tmp/tornato") ||
        fallito "il testo fra le parole non torna uguale"
    # Word for word, the differences are exactly the known exceptions.
    paste -d ' ' <(grep -oE '[A-Za-z]+' "$testo") <(grep -oE '[A-Za-z]+' "$tmp/tornato") |
        awk '$1 != $2' | sort -u > "$tmp/diverse"
    sed -e 's/#.*//' -e '/^ *$/d' -e 's/  */ /g' -e 's/ $//' "$qui/eccezioni.txt" | sort -u \
        > "$tmp/eccezioni"
    diff "$tmp/eccezioni" "$tmp/diverse" > "$tmp/differenze" ||
        fallito "parole diverse da quelle attese ('<' attesa, '>' trovata):
$(cat "$tmp/differenze")"
    # Whatever origin was picked, it is one: encoding it gives the same Zirbolese text.
    "$cli" "$tmp/tornato" | cmp -s - "$tmp/zirbolese" ||
        fallito "la decodifica ha dato parole che non si codificano nel testo di partenza"
}

case "$gruppo" in
    traduzione | decodifica | flusso | parallelo | andata_ritorno) "$gruppo" ;;
    errori) errori_ ;;
    rifiuto) rifiuto "${3:-}" ;;
    *) echo "gruppo sconosciuto: $gruppo" >&2; exit 2 ;;
esac
finisci "$gruppo"
