// The scanner's compiled paths, as one function per encoding each, and the one that runs.
// Private to the engine.
#pragma once

#include "zirbolese/percorso.h"
#include "zirbolese/traduttore.h"

#include <cstddef>
#include <cstdint>

namespace zirbolese::detail {

template <typename C>
using FunzioneBlocco = std::size_t (*)(const C* p, std::size_t n, C* uscita,
                                       StatoScansione<C>& stato);

// The letters of n units at p as bits, 64 units to a word, for the decoder's scan: mappe
// has room for (n + 63) / 64 words.
template <typename C>
using FunzioneMappe = void (*)(const C* p, std::size_t n, std::uint64_t* mappe);

struct Funzioni {
    FunzioneBlocco<char> otto;
    FunzioneBlocco<char16_t> sedici;
    FunzioneMappe<char> mappeOtto;
    FunzioneMappe<char16_t> mappeSedici;
};

// Each defined in its own file, compiled for its own instruction set; a path that this
// build leaves out has null functions.
extern const Funzioni funzioniPortatili;
extern const Funzioni funzioniAvx2;
extern const Funzioni funzioniAvx512;

const Funzioni& funzioniAttive() noexcept;

template <typename C> FunzioneMappe<C> mappeAttive() noexcept {
    if constexpr (sizeof(C) == 1)
        return funzioniAttive().mappeOtto;
    else
        return funzioniAttive().mappeSedici;
}

template <typename C> FunzioneBlocco<C> bloccoAttivo() noexcept {
    if constexpr (sizeof(C) == 1)
        return funzioniAttive().otto;
    else
        return funzioniAttive().sedici;
}

} // namespace zirbolese::detail
