// Choosing the scanner's path: what the CPU can run, lowered by ZIRBOLESE_SIMD.
//
// The paths are compiled with the compiler's own target pragmas (insieme_istruzioni.h) and chosen
// here by cpuid, rather than through a portable vector library's dispatch: the fastest path is
// written around AVX-512 VBMI2's byte compress and expand and a masked two-table permutation, which
// a library emulates elsewhere, and three paths behind one function pointer each need no more
// machinery; the engine keeps no dependency, for the command-line package and WebAssembly.
#include "funzioni_scansione.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace zirbolese {

namespace {

constexpr std::array nomi{std::string_view("portatile"), std::string_view("avx2"),
                          std::string_view("avx512")};

const detail::Funzioni& funzioniDi(Percorso percorso) noexcept {
    switch (percorso) {
    case Percorso::avx512:
        return detail::funzioniAvx512;
    case Percorso::avx2:
        return detail::funzioniAvx2;
    case Percorso::portatile:
        break;
    }
    return detail::funzioniPortatili;
}

bool cpuEsegue(Percorso percorso) noexcept {
#if defined(ZIRBOLESE_INTRINSECHE)
    // The AVX-512 kernel built over portable intrinsics, for the tests: any CPU runs it.
    if (percorso == Percorso::avx512)
        return true;
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    __builtin_cpu_init();
    const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2") &&
                      __builtin_cpu_supports("popcnt");
    switch (percorso) {
    case Percorso::avx512:
        return avx2 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512vbmi") &&
               __builtin_cpu_supports("avx512vbmi2");
    case Percorso::avx2:
        return avx2;
    case Percorso::portatile:
        break;
    }
#endif
    return percorso == Percorso::portatile;
}

// The best available path at or below the one that the environment asks for.
Percorso percorsoIniziale() noexcept {
    Percorso massimo = Percorso::avx512;
    if (const char* chiesto = std::getenv("ZIRBOLESE_SIMD")) {
        const auto k = std::find(nomi.begin(), nomi.end(), std::string_view(chiesto));
        if (k != nomi.end())
            massimo = static_cast<Percorso>(k - nomi.begin());
        else // said once, as the first scan chooses
            std::fprintf(stderr,
                         "ZIRBOLESE_SIMD=%s: nessun percorso con questo nome "
                         "(portatile, avx2, avx512), ignorato\n",
                         chiesto);
    }
    for (int k = static_cast<int>(massimo); k > 0; --k)
        if (percorsoDisponibile(static_cast<Percorso>(k)))
            return static_cast<Percorso>(k);
    return Percorso::portatile;
}

std::atomic<int> attivo{-1};

} // namespace

std::string_view nomePercorso(Percorso percorso) noexcept {
    return nomi[static_cast<std::size_t>(percorso)];
}

bool percorsoDisponibile(Percorso percorso) noexcept {
    return funzioniDi(percorso).otto != nullptr && cpuEsegue(percorso);
}

Percorso percorsoAttivo() noexcept {
    int k = attivo.load(std::memory_order_relaxed);
    if (k < 0) {
        k = static_cast<int>(percorsoIniziale());
        attivo.store(k, std::memory_order_relaxed);
    }
    return static_cast<Percorso>(k);
}

bool impostaPercorso(Percorso percorso) noexcept {
    if (!percorsoDisponibile(percorso))
        return false;
    attivo.store(static_cast<int>(percorso), std::memory_order_relaxed);
    return true;
}

namespace detail {

const Funzioni& funzioniAttive() noexcept {
    return funzioniDi(percorsoAttivo());
}

} // namespace detail

} // namespace zirbolese
