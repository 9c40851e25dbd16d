#!/usr/bin/env bash
# zirbolese-cli beside cat and two other byte filters, on the same 100 MB Italian text, each
# reading it from a file and writing to /dev/null:
#   cat               the cost of reading and writing alone;
#   tr a-z b-za       a byte map, about as fast as a filter can be;
#   pig (bsdgames)    the classic Pig Latin filter, which also moves letters within words.
# and zirbolese-cli -d decoding 100 MB of Zirbolese (the text's translation, cut to the same
# size) back to Italian, with the installed dictionary and with none.
# Each figure is the median of paired runs (bench/coppie.bash), with their minimum. Figures:
#   cli_vs_cat                our time, on the default threads / cat's time
#   cli_vs_tr                 our time, on one thread / tr's time
#   pig_vs_cli                pig's time / our time on one thread
#   decode_vs_encode          decoding 100 MB / encoding 100 MB, each on one thread
#   decode_nodict_vs_encode   the same, decoding with no dictionary found (an empty DICPATH)
#   decode_j1_vs_encode_j1    decoding 100 MB / encoding 100 MB, each on one thread (the name
#                             the engine's figures go by)
#   decode_j1_vs_encode_j1_avx2   the same on the AVX2 path, forced, as most machines run it
#                             (on a machine without AVX2 both run the portable path)
# Usage: bench/cli.sh BUILD_FOLDER   (a build with the zirbolese-cli target built)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:?usage: bench/cli.sh BUILD_FOLDER}" && pwd)
cli=$build/cli/zirbolese-cli
pig=/usr/games/pig
[ -x "$cli" ] || { echo "bench/cli.sh: $cli is missing: build the zirbolese-cli target" >&2; exit 1; }
[ -x "$pig" ] || { echo "bench/cli.sh: $pig is missing: install bsdgames (scripts/deps)" >&2; exit 1; }
export LC_ALL=C

# The input: the round-trip test's Italian text, doubled until it passes 100 MB, then cut.
# It depends on that text alone, so it is made once per build folder and again if the text
# changes.
source_text=$root/tests/cli/testo.txt
input=$build/bench-data/prosa-100M.txt
size=100000000
if [ ! -f "$input" ] || [ "$source_text" -nt "$input" ] ||
    [ "$(stat -c %s "$input")" -ne "$size" ]; then
    mkdir -p "$(dirname "$input")"
    cp "$source_text" "$input.part"
    while [ "$(stat -c %s "$input.part")" -lt "$size" ]; do
        cat "$input.part" "$input.part" > "$input.double"
        mv "$input.double" "$input.part"
    done
    head -c "$size" "$input.part" > "$input"
    rm -f "$input.part"
fi

source "$root/bench/coppie.bash"

# Each side of a figure: one run of one command, from a file to /dev/null.
cli() { "$cli" < "$input" > /dev/null; }
cli1() { "$cli" -j 1 < "$input" > /dev/null; }
tr_() { tr a-z b-za < "$input" > /dev/null; }
cat_() { cat < "$input" > /dev/null; }
pig() { "$pig" < "$input" > /dev/null; }

cat "$input" > /dev/null # into the page cache, for everyone alike
coppia cli_vs_cat cli cat_
coppia cli_vs_tr cli1 tr_
# pig takes several seconds a run: the fewest pairs that a median is still taken over.
coppia pig_vs_cli pig cli1 9

# Decoding reads the text's translation, as many bytes as encoding reads, made once per build
# of the tool.
translation=$build/bench-data/zirbolese-100M.txt
if [ ! -f "$translation" ] || [ "$input" -nt "$translation" ] || [ "$cli" -nt "$translation" ]; then
    "$cli" < "$input" | head -c "$size" > "$translation"
fi
decode() { "$cli" -d -j 1 < "$translation" > /dev/null; }
senza_dizionario=$build/bench-data/senza-dizionario
mkdir -p "$senza_dizionario"
decode_nodict() { DICPATH=$senza_dizionario "$cli" -d -j 1 < "$translation" > /dev/null 2>&1; }
cat "$translation" > /dev/null
coppia decode_vs_encode decode cli1
coppia decode_nodict_vs_encode decode_nodict cli1
coppia decode_j1_vs_encode_j1 decode cli1
decode_avx2() { ZIRBOLESE_SIMD=avx2 "$cli" -d -j 1 < "$translation" > /dev/null; }
cli1_avx2() { ZIRBOLESE_SIMD=avx2 "$cli" -j 1 < "$input" > /dev/null; }
coppia decode_j1_vs_encode_j1_avx2 decode_avx2 cli1_avx2
