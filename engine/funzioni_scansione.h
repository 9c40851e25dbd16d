// The scanner's compiled paths, as one function per encoding each, and the one that runs.
// Private to the engine.
#pragma once

#include "zirbolese/decifratore.h"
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

// Decodes a block of bytes as NucleoDecifrazione::decodificaBlocco does, into room for
// n + NucleoDecifrazione::margine bytes.
using FunzioneDecodifica = NucleoDecifrazione<char>::Avanzamento (*)(const char* p, std::size_t n,
                                                                     char* uscita,
                                                                     Consulto& consulto);

struct Funzioni {
    FunzioneBlocco<char> otto;
    FunzioneBlocco<char16_t> sedici;
    FunzioneMappe<char> mappeOtto;
    FunzioneMappe<char16_t> mappeSedici;
    FunzioneDecodifica decodificaOtto; // null: the decoder's own loop of a word per step
};

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The AVX2 decoder of bytes (decifrazione_avx2.cpp), which the AVX-512 path uses too.
NucleoDecifrazione<char>::Avanzamento decodificaOttoAvx2(const char* p, std::size_t n, char* uscita,
                                                         Consulto& consulto);
#endif

// Asks the dictionary about a whole word with two origins (decifratore.cpp).
bool chiedi(std::string_view parola, Dizionario* dizionario);
bool chiedi(std::u16string_view parola, Dizionario* dizionario);

// The dictionary's list of decisions, if it has one: asked for at the first word with two
// origins, once. The dictionary must not be null.
inline const Decisioni* decisioniDi(Consulto& consulto) {
    if (!consulto.chiesto) {
        consulto.decisioni = consulto.dizionario->decisioni();
        consulto.chiesto = true;
    }
    return consulto.decisioni;
}

// Whether a whole word with two origins goes by its consonant origin, as the dictionary
// decides: from its list, if it has one, inline, as prose asks about many words.
template <CodeUnit C>
inline bool decideConsonante(std::basic_string_view<C> parola, Consulto& consulto) {
    if (consulto.dizionario == nullptr)
        return false;
    if (const Decisioni* decisioni = decisioniDi(consulto))
        return decisioni->consonante(parola);
    return chiedi(parola, consulto.dizionario);
}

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
