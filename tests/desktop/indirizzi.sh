#!/usr/bin/env bash
# Site addresses, each either refused by configure or carried whole into the program and its
# desktop files: the configured header gives back exactly the address, the link's opener hands
# exactly it to the desktop, and the metainfo and the desktop entry made from it validate.
#   indirizzi.sh SOURCE BUILD CHECKER OPENER CXX APPSTREAMCLI DESKTOP_FILE_VALIDATE VERSION
set -euo pipefail
sorgenti=$1 costruzione=$2 verificatore=$3 apritore=$4 cxx=$5 appstreamcli=$6 validatore=$7
versione=$8
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
export QT_QPA_PLATFORM=offscreen

fallimenti=0
fallito() {
    echo "FAIL: $*" >&2
    fallimenti=$((fallimenti + 1))
}

# The string that MACRO holds in the header configured into FOLDER/file, as a compiled program
# prints it.
letterale() { # letterale FOLDER MACRO
    printf '#include <zirbolese/configurazione.h>\n#include <cstdio>\n%s\n' \
        "int main() { std::fputs($2, stdout); }" > "$1/letterale.cpp"
    "$cxx" -std=c++20 -I"$1/file" "$1/letterale.cpp" -o "$1/letterale"
    "$1/letterale"
}

# The address as configure's check sees it: $1 "accetta" or "rifiuta", $2 a name, $3 the address.
caso() {
    local atteso=$1 nome=$2 valore=$3
    local cartella=$lavoro/$nome
    mkdir -p "$cartella"
    printf '%s' "$valore" > "$cartella/valore"
    cmake -DVALORE="$cartella/valore" -DVERIFICATORE="$verificatore" -DUSCITA="$cartella/file" \
        -DPROJECT_VERSION="$versione" -P "$sorgenti/tests/desktop/indirizzo.cmake"
    if [ -f "$cartella/file/rifiutato" ]; then
        [ "$atteso" = rifiuta ] || fallito "$nome: refused: $(cat "$cartella/file/rifiutato")"
        return
    fi
    [ "$atteso" = accetta ] || { fallito "$nome: accepted"; return; }

    # The header's string literal, compiled, is the address to the byte.
    letterale "$cartella" ZIRBOLESE_INDIRIZZO_SITO > "$cartella/letterale.txt"
    cmp -s "$cartella/valore" "$cartella/letterale.txt" ||
        fallito "$nome: the header gives \"$(cat "$cartella/letterale.txt")\""
    # That literal through the link's opener reaches the desktop unchanged.
    local aperto
    if ! aperto=$("$apritore" "$cartella/letterale.txt"); then
        fallito "$nome: the link opens nothing"
    elif [ "$aperto" != "$valore" ]; then
        fallito "$nome: the link opens \"$aperto\""
    fi
    "$appstreamcli" validate --no-net --override=cid-maybe-not-rdns=pedantic \
        "$cartella/file/zirbolese.metainfo.xml" > "$cartella/appstream.txt" 2>&1 ||
        fallito "$nome: metainfo: $(cat "$cartella/appstream.txt")"
    "$validatore" "$cartella/file/zirbolese.desktop" > "$cartella/desktop.txt" 2>&1 ||
        fallito "$nome: desktop entry: $(cat "$cartella/desktop.txt")"
}

# The caption in bold against the site link's width, by configure's table: $1 "entra" (fits)
# or "esce", $2 a name, $3 the address.
larghezza() {
    local atteso=$1 nome=$2 valore=$3
    local cartella=$lavoro/larghezza-$nome
    mkdir -p "$cartella"
    printf '%s' "$valore" > "$cartella/valore"
    cmake -DVALORE="$cartella/valore" -DVERIFICATORE="$verificatore" -DUSCITA="$cartella/file" \
        -DPROJECT_VERSION="$versione" -P "$sorgenti/tests/desktop/indirizzo.cmake"
    if [ -f "$cartella/file/rifiutato" ]; then
        fallito "$nome: refused: $(cat "$cartella/file/rifiutato")"
    elif [ -f "$cartella/file/troppo-largo" ]; then
        [ "$atteso" = esce ] || fallito "$nome: too wide: $(cat "$cartella/file/troppo-largo")"
    else
        [ "$atteso" = entra ] || fallito "$nome: fits the link"
    fi
}

lungo() { # an address of exactly $1 bytes
    local base=https://a.example/
    printf '%s%s' "$base" "$(head -c $(($1 - ${#base})) /dev/zero | tr '\0' a)"
}

# Shell metacharacters, which once reached the build's command lines.
iniezione='https://a.example/a;D'"'"'`touch$${IFS}PWNED`;C'"'"
caso rifiuta iniezione "$iniezione"
caso accetta punto-e-virgola 'https://a.example/a;b'
caso accetta frammento 'https://a.example/#x'
caso rifiuta a-capo $'https://a.example/\nx'
caso rifiuta oltre-128KiB "$(lungo $((128 * 1024 + 1)))"
caso accetta 2048-byte "$(lungo 2048)"
caso rifiuta 2049-byte "$(lungo 2049)"
# XML's own characters, escaped in the metainfo.
caso accetta query 'https://a.example/?a=1&b=2'
caso accetta delimitatori "https://a.example/~x!\$&'()*+,;=:@/?"
caso rifiuta controllo $'https://a.example/\x01'
caso rifiuta tab $'https://a.example/\tx'
caso rifiuta canc $'https://a.example/\x7f'
# What Qt's strict parser refuses, so that the link would open nothing.
caso rifiuta percento-zz 'https://a.example/%zz'
caso rifiuta percento-solo 'https://a.example/a%'
caso rifiuta graffa-aperta 'https://a.example/{'
caso rifiuta graffa-chiusa 'https://a.example/}'
caso rifiuta porta-65536 'https://a.example:65536/'
caso accetta porta-65535 'https://a.example:65535/'
caso rifiuta spazio 'https://a.example/a b'
caso rifiuta virgolette 'https://a.example/a"b'
caso rifiuta barra-inversa 'https://a.example/a\b'
caso rifiuta accento-grave 'https://a.example/a`b'
caso rifiuta host-non-valido 'https://a!b.example/'
caso rifiuta senza-host 'https://'
caso rifiuta relativo 'https:a.example'
caso rifiuta altro-schema 'ftp://a.example/'
caso rifiuta script 'javascript:alert(1)'
caso rifiuta vuoto ''
caso rifiuta non-ascii 'https://caffè.example/'
# Addresses that Qt would open in another form than the caption shows.
caso rifiuta maiuscole 'HTTPS://A.example/'
caso rifiuta percento-superfluo 'https://a.example/%41'
caso rifiuta porta-zero-iniziale 'https://a.example:080/'
caso rifiuta due-cancelletti 'https://a.example/#x#y'
# Ordinary addresses.
caso accetta predefinito 'https://zirbo.example/'
caso accetta http 'http://a.example:8080/x/y.html?z=1#w'
caso accetta percento 'https://a.example/a%20b%C3%A8'
caso accetta ipv6 'https://[::1]:8443/'
caso accetta utente 'https://u:p@a.example/'

# A checker that fails without saying why accepts nothing.
mkdir -p "$lavoro/muto/uscita"
printf '#!/bin/sh\nexit 2\n' > "$lavoro/muto/falso"
chmod +x "$lavoro/muto/falso"
printf '%s' 'https://zirbo.example/' > "$lavoro/muto/valore"
cmake -DVALORE="$lavoro/muto/valore" -DVERIFICATORE="$lavoro/muto/falso" \
    -DUSCITA="$lavoro/muto/uscita" -DPROJECT_VERSION="$versione" \
    -P "$sorgenti/tests/desktop/indirizzo.cmake"
grep -qs "the checker of addresses failed" "$lavoro/muto/uscita/rifiutato" ||
    fallito "a checker that failed without a word accepted the address"

# 153 pixels are 9792 64ths; the default address is 9553, a quote 235 and an "i" 263.
larghezza entra predefinito 'https://zirbo.example/'
larghezza entra al-limite "https://zirbo.example/'"
larghezza esce oltre-il-limite "https://zirbo.example/''"
larghezza esce una-i-di-troppo 'https://zirbo.example/i'
larghezza esce lungo 'https://www.orvandi-sarpolenti.example/zirbolese/'
# Configure itself refuses a caption that does not fit, and says so.
if cmake -S "$sorgenti" -B "$lavoro/largo" -G Ninja \
    "-DindirizzoSito=https://www.orvandi-sarpolenti.example/zirbolese/" \
    > "$lavoro/largo.txt" 2>&1; then
    fallito "configure accepted an address wider than the site link"
elif ! grep -q "indirizzoSito does not fit the site link" "$lavoro/largo.txt"; then
    fallito "configure failed otherwise: $(cat "$lavoro/largo.txt")"
fi

# The game's web page, which the window's links open: $1 "accetta" or "rifiuta", $2 a name,
# $3 indirizzoGioco, $4 indirizzoSito, $5 the address expected in the header (by default $3).
gioco() {
    local atteso=$1 nome=$2 valore=$3 sito=$4 inUso=${5:-$3}
    local cartella=$lavoro/gioco-$nome
    mkdir -p "$cartella"
    printf '%s' "$valore" > "$cartella/valore"
    printf '%s' "$sito" > "$cartella/sito"
    cmake -DVALORE="$cartella/valore" -DSITO="$cartella/sito" -DVERIFICATORE="$verificatore" \
        -DUSCITA="$cartella/file" -DPROJECT_VERSION="$versione" \
        -P "$sorgenti/tests/desktop/indirizzo_gioco.cmake"
    if [ -f "$cartella/file/rifiutato" ]; then
        [ "$atteso" = rifiuta ] || fallito "page $nome: refused: $(cat "$cartella/file/rifiutato")"
        return
    fi
    [ "$atteso" = accetta ] || { fallito "page $nome: accepted"; return; }
    local dato
    dato=$(letterale "$cartella" ZIRBOLESE_INDIRIZZO_GIOCO)
    [ "$dato" = "$inUso" ] || fallito "page $nome: the header gives \"$dato\""
}
sito=https://zirbo.example/
gioco accetta predefinito '' "$sito" https://zirbo.example/gioco/
gioco accetta predefinito-senza-barra '' https://a.example https://a.example/gioco/
gioco accetta predefinito-da-una-pagina '' 'https://a.example/x/y.html?z=1#w' \
    https://a.example/x/gioco/
gioco rifiuta predefinito-da-http '' http://a.example/
gioco accetta proprio https://gioco.example/zirbolese/ "$sito"
gioco accetta porta https://a.example:8443/ "$sito"
gioco rifiuta http http://a.example/gioco/ "$sito"
gioco rifiuta frammento 'https://a.example/#x' "$sito"
gioco rifiuta query 'https://a.example/?a=1' "$sito"
gioco rifiuta utente 'https://u:p@a.example/' "$sito"
gioco rifiuta spazio 'https://a.example/a b' "$sito"
gioco rifiuta iniezione "$iniezione" "$sito"
gioco rifiuta a-capo $'https://a.example/\nx' "$sito"
gioco rifiuta maiuscole 'HTTPS://A.example/' "$sito"
gioco rifiuta script 'javascript:alert(1)' "$sito"
gioco accetta 400-byte "$(lungo 400)" "$sito"
gioco rifiuta 401-byte "$(lungo 401)" "$sito"
# Configure itself refuses one, and says why.
if cmake -S "$sorgenti" -B "$lavoro/gioco-http" -G Ninja "-DindirizzoGioco=http://a.example/" \
    > "$lavoro/gioco-http.txt" 2>&1; then
    fallito "configure accepted a page address over http"
elif ! grep -q "The web page's address (indirizzoGioco) is not one" "$lavoro/gioco-http.txt" ||
    ! grep -q "does not begin with https://" "$lavoro/gioco-http.txt"; then
    fallito "configure failed otherwise: $(cat "$lavoro/gioco-http.txt")"
fi

# The repro itself, through a real configure of the project: refused, and nothing is run.
if cmake -S "$sorgenti" -B "$lavoro/configura" -G Ninja "-DindirizzoSito=$iniezione" \
    > "$lavoro/configura.txt" 2>&1; then
    fallito "configure accepted \"$iniezione\""
elif ! grep -q "indirizzoSito is not a web address" "$lavoro/configura.txt"; then
    fallito "configure failed otherwise: $(cat "$lavoro/configura.txt")"
fi
if find "$lavoro" "$costruzione" -name PWNED | grep -q .; then
    fallito "a command of the address was run"
fi

[ "$fallimenti" -eq 0 ] || { echo "$fallimenti failures" >&2; exit 1; }
echo "all addresses as expected"
