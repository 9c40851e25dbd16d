#include "figures.h"
#include "prosa.h"

#include <zirbolese/traduttore.h>

#include <cstring>

namespace {

constexpr std::size_t limiteStorico = 32'765;
constexpr std::size_t sediciMi = std::size_t{16} << 20;

void traduci(benchmark::State& state, std::size_t lunghezza) {
    const std::u16string testo = bench::prosa(lunghezza);
    // Into the same buffer each time, touched once before timing, as the copy below: both
    // then measure the work done on the text rather than the cost of touching fresh memory.
    std::u16string risultato = zirbolese::trovaParole<char16_t>(testo);
    for (auto _ : state) {
        risultato.clear();
        zirbolese::trovaParole<char16_t>(testo, risultato);
        benchmark::DoNotOptimize(risultato.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lunghezza));
}

void copia(benchmark::State& state) {
    const std::u16string testo = bench::prosa(sediciMi);
    std::u16string copiato(testo.size(), u'\0');
    for (auto _ : state) {
        std::memcpy(copiato.data(), testo.data(), testo.size() * sizeof(char16_t));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sediciMi));
}

} // namespace

BENCHMARK_CAPTURE(traduci, 32765, limiteStorico)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(traduci, 16Mi, sediciMi)->Unit(benchmark::kMillisecond);
BENCHMARK(copia)->Name("memcpy/16Mi")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::runWithRatios(argc, argv,
                                {{"engine_16Mi_vs_memcpy", "traduci/16Mi", "memcpy/16Mi"},
                                 {"engine_16Mi_vs_32765", "traduci/16Mi", "traduci/32765"}});
}
