# What every test script here begins with, sourced: a scratch folder removed on exit, and a
# count of failed cases that fallito adds to and finisci reports.
#   source "$(dirname "${BASH_SOURCE[0]}")/comune.sh"
# It sets qui (this folder) and tmp.
# shellcheck shell=bash disable=SC2034
qui=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

errori=0
fallito() {
    echo "FALLITO: $*" >&2
    errori=$((errori + 1))
}

# finisci NAME: the script's status, 1 if any case failed, and a line that says so.
finisci() {
    [ "$errori" -eq 0 ] || { echo "$errori casi falliti" >&2; exit 1; }
    echo "$1: tutto bene"
}
