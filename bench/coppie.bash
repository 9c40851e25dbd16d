# Paired timing of whole processes, for the benchmark scripts (sourced; scripts/bench runs
# only bench/*.sh). A figure is the ratio of two commands' wall-clock times: they run back to
# back, the one that goes first alternating from pair to pair, the ratio is taken within each
# pair, and the figure is the median of the ratios with their minimum beside it. Best times of
# separate runs followed whichever side happened on a quiet moment of the shared machine.
#
#   coppia FIGURE NUMERATOR DENOMINATOR [PAIRS] [NOTE]
#
# NUMERATOR and DENOMINATOR are names of shell functions, each running its command once with
# its own redirections. Prints "@figure FIGURE MEDIAN min MINIMUM (NOTE)", and each side's
# median time in seconds as "# FIGURE: NUMERATOR s / DENOMINATOR s".

coppie_predefinite=11 # at least 9, odd so that the median is one of them

# The median of v[1..m] for awk, which sorts v in place; put before a program that asks for it.
coppie_mediana='
function mediana(v, m,   i, j, t) {
    for (i = 2; i <= m; i++)
        for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return v[int((m + 1) / 2)]
}'

# Microseconds of wall-clock time that running a function takes; no process of its own, so
# nothing but the command is timed.
durata_us() {
    local inizio=$EPOCHREALTIME
    "$1" || { echo "bench: $1 failed" >&2; exit 1; }
    local fine=$EPOCHREALTIME
    echo $((${fine/./} - ${inizio/./}))
}

coppia() {
    local figura=$1 numeratore=$2 denominatore=$3 coppie=${4:-$coppie_predefinite} nota=${5:-}
    local k a b righe=""
    for ((k = 0; k < coppie; k++)); do
        if ((k % 2 == 0)); then
            a=$(durata_us "$numeratore")
            b=$(durata_us "$denominatore")
        else
            b=$(durata_us "$denominatore")
            a=$(durata_us "$numeratore")
        fi
        righe+="$a $b"$'\n'
    done
    printf '%s' "$righe" | awk -v f="$figura" -v n="$numeratore" -v d="$denominatore" \
        -v nota="$nota" "$coppie_mediana"'
        { r[NR] = $1 / $2; ta[NR] = $1; tb[NR] = $2 }
        END {
            mr = mediana(r, NR); minimo = r[1]
            printf "# %s: %s %.3f s / %s %.3f s\n", f, n, mediana(ta, NR) / 1e6, d, mediana(tb, NR) / 1e6
            printf "@figure %s %.2f min %.2f%s\n", f, mr, minimo, nota == "" ? "" : " (" nota ")"
        }'
}
