// The translation engine: one word (traduciParola), and text of any length, whole or in pieces
// (Scansione, trovaParole), by the rules of regole.h. The scanner's inner loops are compiled
// once in the library, for UTF-16 (char16_t) and for bytes (char).
#pragma once

#include "zirbolese/regole.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace zirbolese {

// Where translated text goes: std::basic_string fits, and so does a buffered stream writer.
template <typename S, typename C>
concept Sink = requires(S& s, const C* p, std::size_t n, C c) {
    s.append(p, n);
    s.push_back(c);
};

// A sink that lends room at its end to be written in directly, which saves copying each block
// out of a buffer: riserva(n) gives room for n units, conferma(k) keeps the first k of them.
template <typename S, typename C>
concept SinkDiretto = Sink<S, C> && requires(S& s, std::size_t n) {
    requires std::is_same_v<decltype(s.riserva(n)), C*>;
    s.conferma(n);
};

// The encodings that the library's scanner is compiled for.
template <typename C>
concept UnitaScansione = std::is_same_v<C, char> || std::is_same_v<C, char16_t>;

template <CodeUnit C, Sink<C> S> void apriParola(C iniziale, S& out) {
    out.append(&iniziale, lunghezzaApertura(iniziale));
}

template <CodeUnit C, Sink<C> S> void chiudiParola(C iniziale, S& out) {
    const Chiusura<C> c = chiusura(iniziale);
    out.append(c.unita.data(), c.lunghezza);
}

// Appends the translation of `parola`, then `separatore`, the character that ended it.
// An empty word appends nothing at all, not even the separator.
template <CodeUnit C, Sink<C> S>
void traduciParola(std::basic_string_view<C> parola, C separatore, S& risultato) {
    if (parola.empty())
        return;
    const C iniziale = parola.front();
    apriParola(iniziale, risultato);
    risultato.append(parola.data() + 1, parola.size() - 1);
    chiudiParola(iniziale, risultato);
    risultato.push_back(separatore);
}

namespace detail {
// What a scan keeps between blocks.
template <typename C> struct StatoScansione {
    bool inParola = false;
    C iniziale{};   // the open word's first letter
    C separatore{}; // the unit that ended the last word
};
} // namespace detail

// Translates text that arrives in pieces: a word may run across any number of pieces, and
// nothing but the state of the open word (its first letter) is kept between them.
template <UnitaScansione C> class Scansione {
public:
    // The most input units that one call of traduciBlocco takes, and the room it needs for
    // what it writes. A block of n units ends at most (n + 1) / 2 + 1 words (one may have
    // begun in an earlier block), and each adds at most three units ("sta"); the room also
    // holds what a fast copy or a vector store writes past the end of what it keeps (64 bytes
    // at most).
    static constexpr std::size_t bloccoUscita = 4096;
    static constexpr std::size_t bloccoIngresso = (bloccoUscita - 6) * 2 / 5;
    static_assert(bloccoIngresso + 3 * ((bloccoIngresso + 1) / 2 + 1) <= bloccoUscita);
    static constexpr std::size_t margine = 64 / sizeof(C);
    static constexpr std::size_t spazioBlocco = bloccoUscita + margine;

    template <Sink<C> S> void scandisci(std::basic_string_view<C> pezzo, S& risultato) {
        while (!pezzo.empty()) {
            const std::size_t n = std::min(pezzo.size(), bloccoIngresso);
            const std::basic_string_view<C> blocco = pezzo.substr(0, n);
            if constexpr (SinkDiretto<S, C>) {
                risultato.conferma(traduciBlocco(blocco, risultato.riserva(spazioBlocco)));
            } else if constexpr (std::is_same_v<S, std::basic_string<C>>) {
                // Straight into the string: clearing the room first costs less than copying
                // each block into it from a buffer.
                const std::size_t prima = risultato.size();
                risultato.resize(prima + spazioBlocco);
                risultato.resize(prima + traduciBlocco(blocco, risultato.data() + prima));
            } else {
                // A block at a time into a small buffer that stays in cache, and each block to
                // the sink in one append: appending word by word to a growing string costs
                // several times more than the scan itself.
                std::array<C, spazioBlocco> uscita;
                risultato.append(uscita.data(), traduciBlocco(blocco, uscita.data()));
            }
            pezzo.remove_prefix(n);
        }
    }

    // Ends a word left open by the last piece, as the end of a stream does: no separator.
    template <Sink<C> S> void chiudi(S& risultato) {
        if (!stato.inParola)
            return;
        chiudiParola(stato.iniziale, risultato);
        stato.inParola = false;
    }

    bool parolaAperta() const noexcept { return stato.inParola; }
    // The character that ended the last word; the character of code 0 before any word ended.
    C ultimoSeparatore() const noexcept { return stato.separatore; }

    // Translates at most bloccoIngresso units into `uscita`, which has room for spazioBlocco
    // units, and returns how many units it wrote there, on the path that percorso.h chose.
    std::size_t traduciBlocco(std::basic_string_view<C> pezzo, C* uscita);

private:
    detail::StatoScansione<C> stato;
};

extern template class Scansione<char>;
extern template class Scansione<char16_t>;

// Room for the translation of n units of prose: translation only grows text, prose of short
// words by about a third (each word by 1 or 3 units), so half as much again spares the
// result's growing and copying at its end.
constexpr std::size_t spazioStimato(std::size_t n) noexcept {
    return n + n / 2 + 2;
}

// Appends the whole result text for an input text: one space, the input with every word
// translated, and one more space (the space appended to the working text, which ends the
// last word). The input may come in consecutive pieces: `pezzi(leggi)` calls `leggi` on
// each piece in turn, so a caller can translate a text that it holds in parts without
// copying it into one.
template <UnitaScansione C, Sink<C> S, typename Pezzi>
void trovaParoleAPezzi(Pezzi&& pezzi, S& risultato) {
    static constexpr C spazio = C(' ');
    risultato.push_back(spazio);
    Scansione<C> scansione;
    pezzi([&](std::basic_string_view<C> pezzo) { scansione.scandisci(pezzo, risultato); });
    scansione.scandisci(std::basic_string_view<C>(&spazio, 1), risultato);
}

template <UnitaScansione C, Sink<C> S>
void trovaParole(std::basic_string_view<C> testo, S& risultato) {
    trovaParoleAPezzi<C>([testo](auto&& leggi) { leggi(testo); }, risultato);
}

template <UnitaScansione C> std::basic_string<C> trovaParole(std::basic_string_view<C> testo) {
    std::basic_string<C> risultato;
    risultato.reserve(spazioStimato(testo.size()));
    trovaParole(testo, risultato);
    return risultato;
}

} // namespace zirbolese
