// Runs the registered Google benchmarks and reports ratios between them as figures,
// "@figure name median min minimum", which scripts/bench collects into its summary.
//
// Each ratio is measured in pairs: the numerator's benchmark and the denominator's, back to
// back, the one that goes first alternating from pair to pair, and the ratio taken within each
// pair. The figure is the median of those ratios, with their minimum beside it. A ratio of two
// best times over separate runs follows whichever side happened on a quiet moment: memcpy's
// best alone swung a ratio by half.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Ratio {
    std::string figure;
    std::string numerator;   // benchmark name
    std::string denominator; // benchmark name
    std::string nota = {};   // printed after the figure, as "(nota)": what it ran on, say
};

// Pairs per ratio: at least 9, odd so that the median is one of them.
inline constexpr int coppie = 11;

// The time per iteration of the last run of each benchmark, and the console's table.
class UltimoTempo : public benchmark::ConsoleReporter {
public:
    // Plain text: the figures that follow the table are read by a script.
    UltimoTempo()
        : ConsoleReporter(OO_Tabular) {}

    // The machine's description once, not before each of the many runs.
    bool ReportContext(const Context& context) override {
        if (contestoDato)
            return true;
        contestoDato = true;
        return ConsoleReporter::ReportContext(context);
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            ultimo[run.benchmark_name()] =
                run.real_accumulated_time / static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Runs the one benchmark of that name and gives its time per iteration.
    double misura(const std::string& nome) {
        ultimo.erase(nome);
        benchmark::RunSpecifiedBenchmarks(this, "^" + nome + "$");
        const auto it = ultimo.find(nome);
        return it == ultimo.end() ? std::numeric_limits<double>::quiet_NaN() : it->second;
    }

private:
    std::map<std::string, double> ultimo;
    bool contestoDato = false;
};

struct Mediana {
    double mediana;
    double minimo;
};

inline Mediana medianaDi(std::vector<double> valori) {
    std::sort(valori.begin(), valori.end());
    return {valori[valori.size() / 2], valori.front()};
}

inline int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    std::vector<char*> args(argv, argv + argc);
    // A fifth of a second a run: long enough for steady means, short enough for 2 x 11 runs
    // of each ratio. A command line can still override it.
    std::string tempo = "--benchmark_min_time=0.2";
    args.insert(args.begin() + 1, tempo.data());
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    UltimoTempo reporter;
    // --benchmark_list_tests, or a filter: what Google Benchmark does alone, and no figures.
    if (benchmark::GetBenchmarkFilter() != "all" && !benchmark::GetBenchmarkFilter().empty()) {
        benchmark::RunSpecifiedBenchmarks(&reporter);
        benchmark::Shutdown();
        return 0;
    }
    std::vector<std::string> righe;
    for (const Ratio& r : ratios) {
        std::vector<double> rapporti;
        for (int k = 0; k < coppie; ++k) {
            double numeratore = 0;
            double denominatore = 0;
            if (k % 2 == 0) {
                numeratore = reporter.misura(r.numerator);
                denominatore = reporter.misura(r.denominator);
            } else {
                denominatore = reporter.misura(r.denominator);
                numeratore = reporter.misura(r.numerator);
            }
            rapporti.push_back(numeratore / denominatore);
        }
        const Mediana m = medianaDi(rapporti);
        char riga[256];
        std::snprintf(riga, sizeof riga, "@figure %s %.2f min %.2f%s%s%s\n", r.figure.c_str(),
                      m.mediana, m.minimo, r.nota.empty() ? "" : " (", r.nota.c_str(),
                      r.nota.empty() ? "" : ")");
        righe.push_back(riga);
    }
    benchmark::Shutdown();
    // After the tables, together, where scripts/bench and a reader find them.
    for (const std::string& riga : righe)
        std::fputs(riga.c_str(), stdout);
    return 0;
}

} // namespace bench
