// The scanner's compiled paths, as one function per encoding each, and the one that runs.
// Private to the engine.
#pragma once

#include "zirbolese/percorso.h"
#include "zirbolese/traduttore.h"

#include <cstddef>

namespace zirbolese::detail {

template <typename C>
using FunzioneBlocco = std::size_t (*)(const C* p, std::size_t n, C* uscita,
                                       StatoScansione<C>& stato);

struct Funzioni {
    FunzioneBlocco<char> otto;
    FunzioneBlocco<char16_t> sedici;
};

// Each defined in its own file, compiled for its own instruction set; a path that this
// build leaves out has null functions.
extern const Funzioni funzioniPortatili;
extern const Funzioni funzioniAvx2;
extern const Funzioni funzioniAvx512;

const Funzioni& funzioniAttive() noexcept;

template <typename C> FunzioneBlocco<C> bloccoAttivo() noexcept {
    if constexpr (sizeof(C) == 1)
        return funzioniAttive().otto;
    else
        return funzioniAttive().sedici;
}

} // namespace zirbolese::detail
