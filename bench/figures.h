// Runs the registered Google benchmarks and reports ratios between them as figures,
// "@figure name value", which scripts/bench collects into its summary.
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
};

// Keeps, per benchmark, the fastest repetition: the least disturbed measurement of the run.
class BestTimeReporter : public benchmark::ConsoleReporter {
public:
    // Plain text: the figures that follow the table are read by a script.
    BestTimeReporter()
        : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const double perIteration =
                run.real_accumulated_time / static_cast<double>(run.iterations);
            auto [it, inserted] = best.try_emplace(run.benchmark_name(), perIteration);
            if (!inserted)
                it->second = std::min(it->second, perIteration);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double seconds(const std::string& name) const {
        const auto it = best.find(name);
        return it == best.end() ? std::numeric_limits<double>::quiet_NaN() : it->second;
    }

private:
    std::map<std::string, double> best;
};

inline int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    // Repetitions make the best time meaningful; a command line can still override them.
    std::vector<char*> args(argv, argv + argc);
    // Interleaved, so that a slow spell of the machine falls on both sides of a ratio.
    std::string repetitions = "--benchmark_repetitions=9";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, {repetitions.data(), interleaving.data()});
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    BestTimeReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const Ratio& r : ratios)
        std::printf("@figure %s %.2f\n", r.figure.c_str(),
                    reporter.seconds(r.numerator) / reporter.seconds(r.denominator));
    return 0;
}

} // namespace bench
