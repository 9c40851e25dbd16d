// The portable path: plain C++, which the compiler vectorises for the baseline instruction set
// (SSE2 on x86-64, SIMD128 for WebAssembly when built with it).
#include "funzioni_scansione.h"
#include "lettere.h"
#include "scansione_comune.h"

namespace zirbolese::detail {

namespace {

struct Portatile {
    static constexpr std::size_t byteMossa = 16;
    template <typename C> static std::uint64_t lettere(const C* p, std::size_t n) {
        return mappaLettere(p, n);
    }
};

} // namespace

const Funzioni funzioniPortatili{
    &scandisciBlocco<Portatile, char>, &scandisciBlocco<Portatile, char16_t>,
    &mappeBlocco<Portatile, char>, &mappeBlocco<Portatile, char16_t>, nullptr};

} // namespace zirbolese::detail
