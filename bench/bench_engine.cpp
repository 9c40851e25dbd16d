#include "figures.h"
#include "prosa.h"

#include <zirbolese/percorso.h>
#include <zirbolese/traduttore.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr std::size_t limiteStorico = 32'765;
constexpr std::size_t sediciMi = std::size_t{16} << 20;

// The text in the encoding measured: UTF-16, or the UTF-8 bytes of the same prose.
template <typename C> std::basic_string<C> componi(std::size_t lunghezza);
template <> std::u16string componi<char16_t>(std::size_t lunghezza) {
    return bench::prosa(lunghezza);
}
template <> std::string componi<char>(std::size_t lunghezza) {
    std::string utf8;
    for (const char16_t c : bench::prosa(lunghezza)) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else { // the prose's accented letters are all below U+0800
            utf8 += static_cast<char>(0xC0 | c >> 6);
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    utf8.resize(lunghezza);
    return utf8;
}

// Made once: each figure runs its benchmarks many times, and making 16 Mi units of prose
// takes longer than translating them.
template <typename C> const std::basic_string<C>& testoDi(std::size_t lunghezza) {
    static std::map<std::size_t, std::basic_string<C>> fatti;
    auto it = fatti.find(lunghezza);
    if (it == fatti.end())
        it = fatti.emplace(lunghezza, componi<C>(lunghezza)).first;
    return it->second;
}

// Where the translation goes: memory of its own, written straight into as the programs' own
// sinks are (the window's QString, the command-line tool's output buffer).
template <typename C> struct Memoria {
    explicit Memoria(std::size_t n)
        : dati(std::make_unique_for_overwrite<C[]>(n)) {}
    std::unique_ptr<C[]> dati;
    std::size_t usati = 0;
    void append(const C* p, std::size_t n) {
        usati = std::copy_n(p, n, dati.get() + usati) - dati.get();
    }
    void push_back(C c) { dati[usati++] = c; }
    C* riserva(std::size_t) { return dati.get() + usati; }
    void conferma(std::size_t n) { usati += n; }
};

template <typename C> void traduci(benchmark::State& state, std::size_t lunghezza) {
    const std::basic_string<C>& testo = testoDi<C>(lunghezza);
    // Room for the worst case, touched once before timing, as the copy's below: both then
    // measure the work done on the text rather than the cost of touching fresh memory.
    Memoria<C> risultato(3 * lunghezza + zirbolese::Scansione<C>::spazioBlocco);
    std::fill_n(risultato.dati.get(), 3 * lunghezza, C{});
    for (auto _ : state) {
        risultato.usati = 0;
        zirbolese::trovaParole<C>(testo, risultato);
        benchmark::DoNotOptimize(risultato.dati.get());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lunghezza));
}

template <typename C> void copia(benchmark::State& state) {
    const std::basic_string<C>& testo = testoDi<C>(sediciMi);
    std::basic_string<C> copiato(testo.size(), C{});
    for (auto _ : state) {
        std::memcpy(copiato.data(), testo.data(), testo.size() * sizeof(C));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sediciMi));
}

// The path that the engine chose at start (the best, unless ZIRBOLESE_SIMD lowers it), and
// the one each benchmark runs on: a benchmark sets its own, as the figures run them in turns.
const zirbolese::Percorso migliore = zirbolese::percorsoAttivo();

template <typename C>
void traduciSu(benchmark::State& state, std::size_t lunghezza, zirbolese::Percorso percorso) {
    if (!zirbolese::impostaPercorso(percorso)) {
        state.SkipWithError("the CPU has not this path");
        return;
    }
    traduci<C>(state, lunghezza);
}

void traduci16(benchmark::State& state, std::size_t lunghezza) {
    traduciSu<char16_t>(state, lunghezza, migliore);
}
void traduci8(benchmark::State& state, std::size_t lunghezza) {
    traduciSu<char>(state, lunghezza, migliore);
}
void traduci8Avx2(benchmark::State& state, std::size_t lunghezza) {
    traduciSu<char>(state, lunghezza, zirbolese::Percorso::avx2);
}
void traduci8Portatile(benchmark::State& state, std::size_t lunghezza) {
    traduciSu<char>(state, lunghezza, zirbolese::Percorso::portatile);
}
void traduci16Avx2(benchmark::State& state, std::size_t lunghezza) {
    traduciSu<char16_t>(state, lunghezza, zirbolese::Percorso::avx2);
}
void traduci16Portatile(benchmark::State& state, std::size_t lunghezza) {
    traduciSu<char16_t>(state, lunghezza, zirbolese::Percorso::portatile);
}

} // namespace

BENCHMARK_CAPTURE(traduci16, 32765, limiteStorico)
    ->Name("traduci/32765")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(traduci16, 16Mi, sediciMi)->Name("traduci/16Mi")->Unit(benchmark::kMillisecond);
BENCHMARK(copia<char16_t>)->Name("memcpy/16Mi")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(traduci8, 16Mi, sediciMi)
    ->Name("traduci_utf8/16Mi")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(copia<char>)->Name("memcpy_utf8/16Mi")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(traduci8Avx2, 16Mi, sediciMi)
    ->Name("traduci_utf8_avx2/16Mi")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(traduci8Portatile, 16Mi, sediciMi)
    ->Name("traduci_utf8_portatile/16Mi")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(traduci16Avx2, 16Mi, sediciMi)
    ->Name("traduci_avx2/16Mi")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(traduci16Portatile, 16Mi, sediciMi)
    ->Name("traduci_portatile/16Mi")
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    const std::string percorso(zirbolese::nomePercorso(migliore));
    const std::string avx2 = zirbolese::percorsoDisponibile(zirbolese::Percorso::avx2)
                                 ? "avx2"
                                 : "avx2 missing: not measured";
    return bench::runWithRatios(
        argc, argv,
        {{"engine_utf8_16Mi_vs_memcpy", "traduci_utf8/16Mi", "memcpy_utf8/16Mi", percorso},
         {"engine_utf8_16Mi_vs_memcpy_avx2", "traduci_utf8_avx2/16Mi", "memcpy_utf8/16Mi", avx2},
         {"engine_utf8_16Mi_vs_memcpy_portatile", "traduci_utf8_portatile/16Mi", "memcpy_utf8/16Mi",
          "portatile"},
         {"engine_utf8_16Mi_avx2_vs_portatile", "traduci_utf8_avx2/16Mi",
          "traduci_utf8_portatile/16Mi", avx2},
         {"engine_16Mi_vs_memcpy", "traduci/16Mi", "memcpy/16Mi", percorso},
         {"engine_16Mi_vs_memcpy_portatile", "traduci_portatile/16Mi", "memcpy/16Mi", "portatile"},
         {"engine_16Mi_avx2_vs_portatile", "traduci_avx2/16Mi", "traduci_portatile/16Mi", avx2},
         {"engine_16Mi_vs_32765", "traduci/16Mi", "traduci/32765", percorso}});
}
