#!/usr/bin/env bash
# zirbolese-cli's threads, where they must pay: into a pipe, and on two cores. The input is
# bench/cli.sh's 100 MB Italian text (made here too if missing), and 1 GiB of the same for two
# cores. The engine is held to its AVX2 path (ZIRBOLESE_SIMD=avx2), the path that most
# machines take. Each figure is the median of paired runs (bench/coppie.bash), with their
# minimum. Figures:
#   cli_pipe_vs_cat_pipe  our time on the default threads / cat's, each into a pipe that cat
#                         empties into /dev/null
#   cli_pipe_vs_j1_pipe   the default threads / one thread, each into such a pipe
#   cli_2cores_vs_j1      the default threads / one thread, both on two cores (taskset -c 0,1),
#                         on 1 GiB into /dev/null
#   cli_cpu_16M_vs_j1     the CPU time (user and system) of the default threads / one thread's,
#                         on 16 MiB into /dev/null
#   cli_cpu_1G_vs_j1      the same on 1 GiB
#   cli_rss_vs_j1         peak resident memory, the default threads' / one thread's, on 100 MB
#                         into /dev/null, with both in MB beside it
#   cli_rss_pipe_vs_j1    the same into a pipe that cat empties
# Usage: bench/cli_fili.sh BUILD_FOLDER   (a build with the zirbolese-cli target built)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:?usage: bench/cli_fili.sh BUILD_FOLDER}" && pwd)
cli=${ZIRBOLESE_CLI:-$build/cli/zirbolese-cli}
[ -x "$cli" ] || { echo "bench/cli_fili.sh: $cli is missing: build the zirbolese-cli target" >&2; exit 1; }
export LC_ALL=C ZIRBOLESE_SIMD=avx2

# The inputs: the round-trip test's Italian text, doubled until it passes the size, then cut;
# made once per build folder, and again if the text changes.
source_text=$root/tests/cli/testo.txt
testo() { # testo FILE SIZE
    local file=$1 size=$2
    if [ ! -f "$file" ] || [ "$source_text" -nt "$file" ] || [ "$(stat -c %s "$file")" -ne "$size" ]; then
        mkdir -p "$(dirname "$file")"
        cp "$source_text" "$file.part"
        while [ "$(stat -c %s "$file.part")" -lt "$size" ]; do
            cat "$file.part" "$file.part" > "$file.double"
            mv "$file.double" "$file.part"
        done
        head -c "$size" "$file.part" > "$file"
        rm -f "$file.part"
    fi
}
input=$build/bench-data/prosa-100M.txt
grande=$build/bench-data/prosa-1G.txt
testo "$input" 100000000
testo "$grande" 1073741824

source "$root/bench/coppie.bash"

cli_pipe() { "$cli" < "$input" | cat > /dev/null; }
cli1_pipe() { "$cli" -j 1 < "$input" | cat > /dev/null; }
cat_pipe() { cat < "$input" | cat > /dev/null; }
cli_2() { taskset -c 0,1 "$cli" < "$grande" > /dev/null; }
cli1_2() { taskset -c 0,1 "$cli" -j 1 < "$grande" > /dev/null; }

cat "$input" > /dev/null
coppia cli_pipe_vs_cat_pipe cli_pipe cat_pipe 11 avx2
coppia cli_pipe_vs_j1_pipe cli_pipe cli1_pipe 11 avx2
cat "$grande" > /dev/null
coppia cli_2cores_vs_j1 cli_2 cli1_2 9 avx2

# CPU and memory, a run of each side in turn, nine of each, to /dev/null: the figures are the
# medians of the ratios, with their minimum. CPU time (user and system) is the children's
# resource usage, taken by Python to the microsecond, on 16 MiB and on 1 GiB; peak resident
# memory is GNU time's, on 100 MB (Python's own would count in a child it starts).
head -c 16777216 "$input" > "$build/bench-data/prosa-16M.txt"
python3 - "$cli" "$build/bench-data/prosa-16M.txt" "$grande" <<'EOF_'
import os, resource, statistics, subprocess, sys
cli, files = sys.argv[1], sys.argv[2:]
def cpu(args, file):
    with open(file, 'rb') as ingresso, open(os.devnull, 'wb') as nulla:
        figlio = subprocess.Popen([cli] + args, stdin=ingresso, stdout=nulla)
        _, stato, uso = os.wait4(figlio.pid, 0)
    if stato != 0:
        sys.exit(f"bench: {cli} {args} failed")
    return uso.ru_utime + uso.ru_stime
for nome, file in zip(("16M", "1G"), files):
    r = []
    for _ in range(9):
        r.append(cpu([], file) / cpu(["-j", "1"], file))
    print("@figure cli_cpu_%s_vs_j1 %.2f min %.2f (avx2)" % (nome, statistics.median(r), min(r)))
EOF_
if [ ! -x /usr/bin/time ]; then
    echo "# cli_rss_vs_j1: skipped, GNU time (Debian's package time) is missing"
    exit 0
fi
rss() { /usr/bin/time -f '%M' "$cli" "$@" < "$input" 2>&1 > /dev/null | tail -n 1; }
rss_pipe() { { /usr/bin/time -f '%M' "$cli" "$@" < "$input" 2>&3 | cat > /dev/null; } 3>&1 | tail -n 1; }
memoria() { # memoria FIGURE MEASURE
    local righe="" k
    for ((k = 0; k < 9; k++)); do
        righe+="$("$2") $("$2" -j 1)"$'\n'
    done
    printf '%s' "$righe" | awk -v f="$1" "$coppie_mediana"'
        { r[NR] = $1 / $2; a[NR] = $1; b[NR] = $2 }
        END {
            mr = mediana(r, NR)
            printf "@figure %s %.2f min %.2f (%.1f MB / %.1f MB)\n", f, mr, r[1],
                mediana(a, NR) / 1024, mediana(b, NR) / 1024
        }'
}
memoria cli_rss_vs_j1 rss
memoria cli_rss_pipe_vs_j1 rss_pipe
