#!/usr/bin/env bash
# The bash completion of zirbolese-cli, driven as bash drives it: the words typed so far in
# COMP_WORDS, the completion function called, its proposals read from COMPREPLY.
#   completamento.sh COMPLETION_FILE PROGRAM
set -uo pipefail
completion=$1
cli=$2
bash_completion=/usr/share/bash-completion/bash_completion
[ -f "$bash_completion" ] || { echo "FALLITO: $bash_completion is missing (bash-completion)" >&2; exit 1; }
# shellcheck source-path=SCRIPTDIR source=comune.sh
source "$(dirname "${BASH_SOURCE[0]}")/comune.sh"

# shellcheck source=/dev/null
source "$bash_completion"

# bash-completion loads a command's completion on first use, from
# share/bash-completion/completions/NAME in the data folders: installed under its name there,
# ours is found.
mkdir -p "$tmp/share/bash-completion/completions"
cp "$completion" "$tmp/share/bash-completion/completions/zirbolese-cli"
XDG_DATA_DIRS=$tmp/share __load_completion zirbolese-cli ||
    fallito "bash-completion does not find the completion installed as zirbolese-cli"
[[ $(complete -p zirbolese-cli 2>/dev/null) == *"-F _zirbolese_cli "* ]] ||
    fallito "zirbolese-cli is not completed by _zirbolese_cli: $(complete -p zirbolese-cli 2>&1)"

# proposte WORD...: what completing the last WORD proposes, sorted, one a line; the program
# itself is the first word.
proposte() {
    COMP_WORDS=("$cli" "$@")
    COMP_CWORD=$#
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _zirbolese_cli "$cli" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
    printf '%s\n' "${COMPREPLY[@]}" | sort
}

# attesi LINE...: the expected proposals, sorted, one a line.
attesi() { printf '%s\n' "$@" | sort; }

# prova DESCRIPTION EXPECTED WORD...
prova() {
    local descrizione=$1 atteso=$2
    shift 2
    local ottenuto
    ottenuto=$(proposte "$@")
    [ "$ottenuto" = "$atteso" ] ||
        fallito "$descrizione: proposed [$(echo $ottenuto)], expected [$(echo $atteso)]"
}

mkdir -p "$tmp/lavoro/lettere"
cd "$tmp/lavoro" || exit 1
touch lettera.txt lettera.zir altro.txt -- -strano.txt

prova "every option on a lone dash" "$(attesi -- --decode --help --jobs= --version)" -
prova "long options on two dashes" "$(attesi -- --decode --help --jobs= --version)" --
prova "the threads after -j" "$(attesi $(seq 1 "$(nproc)"))" -j ""
prova "the threads after --jobs=, from a first digit" "$(seq 1 "$(nproc)" | grep '^1' | sort)" --jobs=1
prova "one long option from its beginning" "$(attesi --decode)" --d
prova "the option after a file" "$(attesi --version)" lettera.txt --v
prova "nothing for an option that does not exist" "" --x
prova "file names" "$(attesi lettera.txt lettera.zir lettere)" lett
prova "file names after an option" "$(attesi altro.txt)" -d alt
prova "after --, a word that begins with a dash is a file name" "$(attesi -strano.txt)" -- -s

finisci completamento
