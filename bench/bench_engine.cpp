#include "figures.h"
#include "prosa.h"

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

void traduci16(benchmark::State& state, std::size_t lunghezza) {
    traduci<char16_t>(state, lunghezza);
}
void traduci8(benchmark::State& state, std::size_t lunghezza) {
    traduci<char>(state, lunghezza);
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

int main(int argc, char** argv) {
    return bench::runWithRatios(
        argc, argv,
        {{"engine_16Mi_vs_memcpy", "traduci/16Mi", "memcpy/16Mi"},
         {"engine_utf8_16Mi_vs_memcpy", "traduci_utf8/16Mi", "memcpy_utf8/16Mi"},
         {"engine_16Mi_vs_32765", "traduci/16Mi", "traduci/32765"}});
}
