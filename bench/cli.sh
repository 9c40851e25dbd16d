#!/usr/bin/env bash
# zirbolese-cli beside cat and two other byte filters, on the same 100 MB Italian text, each
# reading it from a file and writing to /dev/null:
#   cat               the cost of reading and writing alone;
#   tr a-z b-za       a byte map, about as fast as a filter can be;
#   pig (bsdgames)    the classic Pig Latin filter, which also moves letters within words.
# and zirbolese-cli -d decoding 100 MB of Zirbolese (the text's translation, cut to the same
# size) back to Italian, with the dictionary.
# Each is timed several times, interleaved, and its best time kept. Figures:
#   cli_vs_cat         our time / cat's time
#   cli_vs_tr          our time / tr's time
#   pig_vs_cli         pig's time / our time
#   decode_vs_encode   decoding 100 MB / encoding 100 MB
# Usage: bench/cli.sh BUILD_FOLDER   (a build with the zirbolese-cli target built)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:?usage: bench/cli.sh BUILD_FOLDER}" && pwd)
cli=$build/cli/zirbolese-cli
pig=/usr/games/pig
runs=5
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

# Best wall-clock time of one command, in seconds, over the runs given.
now() { date +%s%N; }
declare -A best
time_one() { # name command...
    local name=$1 start end
    shift
    start=$(now)
    "$@" < "${from:-$input}" > /dev/null
    end=$(now)
    local t=$((end - start))
    if [ -z "${best[$name]:-}" ] || [ "$t" -lt "${best[$name]}" ]; then
        best[$name]=$t
    fi
}

cat "$input" > /dev/null # into the page cache, for everyone alike
for ((i = 0; i < runs; i++)); do
    time_one cli "$cli"
    time_one tr tr a-z b-za
    time_one cat cat
done
# pig takes several seconds a run: fewer runs, still interleaved with ours.
for ((i = 0; i < 3; i++)); do
    time_one pig "$pig"
    time_one cli "$cli"
done

# Decoding reads the text's translation, as many bytes as encoding reads, made once per build
# of the tool.
translation=$build/bench-data/zirbolese-100M.txt
if [ ! -f "$translation" ] || [ "$input" -nt "$translation" ] || [ "$cli" -nt "$translation" ]; then
    "$cli" < "$input" | head -c "$size" > "$translation"
fi
cat "$translation" > /dev/null
for ((i = 0; i < runs; i++)); do
    from=$translation time_one decode "$cli" -d
    time_one cli "$cli"
done

for name in cli cat tr pig decode; do
    awk -v n="$name" -v t="${best[$name]}" 'BEGIN { printf "%-6s %8.3f s\n", n, t / 1e9 }'
done
awk -v c="${best[cli]}" -v k="${best[cat]}" -v t="${best[tr]}" -v p="${best[pig]}" 'BEGIN {
    printf "@figure cli_vs_cat %.2f\n", c / k
    printf "@figure cli_vs_tr %.2f\n", c / t
    printf "@figure pig_vs_cli %.2f\n", p / c
}'
awk -v d="${best[decode]}" -v c="${best[cli]}" 'BEGIN { printf "@figure decode_vs_encode %.2f\n", d / c }'
