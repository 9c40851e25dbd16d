// The rules of the word game stated again, as plain loops that share nothing with the engine,
// and the judge of what the engine made of a text. Built without the fuzzer's coverage
// instrumentation: coverage of the judge would only steer the fuzzer toward itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace regole {

// What the engine made of one text.
template <typename C> struct Esiti {
    std::basic_string<C> tutto;  // trovaParole of the text
    std::basic_string<C> aPezzi; // Scansione over the text in pieces, then chiudi
    bool apertaAllaFine;         // parolaAperta() before chiudi
    bool apertaDopoChiudi;       // parolaAperta() after chiudi
    C ultimoSeparatore;          // ultimoSeparatore() after the last piece
    C dopoParola;                // the separator handed to traduciParola
    std::basic_string<C> parola; // traduciParola of the letters the text begins with, after "<"
};

// Compares each result with the rules and the invariants, and aborts on the first that differs,
// naming it on the standard error with `codifica`, the encoding being checked.
template <typename C>
void giudica(const char* codifica, std::basic_string_view<C> testo, const Esiti<C>& esiti);

template <typename C> bool lettera(C c) {
    const auto u = static_cast<unsigned>(static_cast<std::make_unsigned_t<C>>(c));
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

} // namespace regole
