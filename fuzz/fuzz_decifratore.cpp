// The fuzz target for the decoder, run by libFuzzer or by riproduci.cpp over a corpus. Its
// statement is agreement with the encoder: every input, as UTF-8 (each byte one code unit) and
// as UTF-16 (each two bytes, little-endian, one code unit), is encoded by the engine's scanner
// and decoded again, whole and streamed in pieces cut where the input's own bytes say, with a
// stub dictionary and with none. Every word whose encoding has one origin must come back as it
// was; a word whose encoding has two must come back as the tie rule picks with the stub's
// answers. Every other unit
// must come back exactly. The input itself, decoded as it is, must keep every non-letter and
// give the same whole as in pieces. Each text and each piece lies in a heap block of exactly
// its size, so that AddressSanitizer sees any read past its end.
#include "ingressi.h"

#include <zirbolese/decifratore.h>
#include <zirbolese/traduttore.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace {

template <typename C> bool lettera(C c) {
    const auto u = static_cast<unsigned>(static_cast<std::make_unsigned_t<C>>(c));
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

template <typename C> bool vocale(C c) {
    const auto u = static_cast<unsigned>(static_cast<std::make_unsigned_t<C>>(c));
    return u < 128 &&
           std::string_view("AEIOUaeiou").find(static_cast<char>(u)) != std::string_view::npos;
}

// Knows a word when the sum of its letters is a multiple of three: arbitrary, but the same
// answer for the same word, as a dictionary's.
bool conosciuta(std::string_view parola) {
    unsigned somma = 0;
    for (const char c : parola)
        somma += static_cast<unsigned char>(c);
    return somma % 3 == 0;
}

class DizionarioFinto final : public zirbolese::Dizionario {
public:
    bool conosce(std::string_view parola) override {
        for (const char c : parola)
            if (!lettera(c))
                fallisci("the dictionary was asked about a non-letter", "");
        return conosciuta(parola);
    }

    [[noreturn]] static void fallisci(const char* cosa, const char* codifica) {
        std::fprintf(stderr, "decoder (%s): %s\n", codifica, cosa);
        std::abort();
    }
};

template <typename C>
std::basic_string<C> aPezzi(std::basic_string_view<C> t, const std::uint8_t* tagli,
                            std::size_t nTagli, zirbolese::Dizionario* dizionario) {
    zirbolese::Decifratore<C> d(dizionario);
    std::basic_string<C> risultato;
    ingressi::aPezzi(t, tagli, nTagli,
                     [&](std::basic_string_view<C> pezzo) { d.decifra(pezzo, risultato); });
    d.chiudi(risultato);
    if (d.parolaAperta())
        DizionarioFinto::fallisci("a word is still open after chiudi", "");
    return risultato;
}

template <typename C>
std::basic_string<C> intero(std::basic_string_view<C> t, zirbolese::Dizionario* dizionario) {
    const auto copia = ingressi::copiaEsatta(t.data(), t.size());
    return zirbolese::decifraTesto(std::basic_string_view<C>(copia.get(), t.size()), dizionario);
}

// What decoding the translation of `testo` must give: each word as it was, but the words with
// a second origin as the tie rule picks.
template <typename C>
std::basic_string<C> atteso(std::basic_string_view<C> testo, bool conDizionario) {
    std::basic_string<C> risultato;
    for (std::size_t i = 0; i < testo.size();) {
        std::size_t j = i;
        while (j < testo.size() && lettera(testo[j]))
            ++j;
        if (j == i) {
            risultato += testo[i++];
            continue;
        }
        const std::basic_string_view<C> w = testo.substr(i, j - i);
        i = j;
        // Two origins for the translation: a vowel word W ("W" + "sta" also comes from
        // "t" + W + "s"), and "t" + X + "s" with X beginning with a vowel (X + "sta" also
        // comes from X). The consonant origin wins only when the dictionary knows it and not
        // the vowel origin, and is not asked past origineMassima letters.
        std::string lettere(w.size(), ' ');
        std::transform(w.begin(), w.end(), lettere.begin(),
                       [](C c) { return static_cast<char>(c); });
        std::string origineVocale, origineConsonante;
        if (vocale(w.front())) {
            origineVocale = lettere;
            origineConsonante = "t" + lettere + "s";
        } else if (w.size() >= 3 && w.front() == C('t') && w.back() == C('s') && vocale(w[1])) {
            origineVocale = lettere.substr(1, w.size() - 2);
            origineConsonante = lettere;
        } else {
            risultato += w;
            continue;
        }
        const bool perConsonante = conDizionario &&
                                   origineConsonante.size() <= zirbolese::origineMassima &&
                                   conosciuta(origineConsonante) && !conosciuta(origineVocale);
        const std::string& scelta = perConsonante ? origineConsonante : origineVocale;
        for (const char c : scelta)
            risultato += C(c);
    }
    return risultato;
}

// The units that are not letters, in order: decoding keeps each where it is.
template <typename C> std::basic_string<C> nonLettere(std::basic_string_view<C> t) {
    std::basic_string<C> r;
    for (const C c : t)
        if (!lettera(c))
            r += c;
    return r;
}

template <typename C>
void verifica(const char* codifica, std::basic_string_view<C> testo, const std::uint8_t* tagli,
              std::size_t nTagli) {
    DizionarioFinto dizionario;

    // The round trip.
    std::basic_string<C> tradotto;
    zirbolese::Scansione<C> scansione;
    scansione.scandisci(testo, tradotto);
    scansione.chiudi(tradotto);
    const std::basic_string_view<C> z(tradotto);
    for (zirbolese::Dizionario* const d : {static_cast<zirbolese::Dizionario*>(&dizionario),
                                           static_cast<zirbolese::Dizionario*>(nullptr)}) {
        const std::basic_string<C> giusto = atteso(testo, d != nullptr);
        if (intero(z, d) != giusto)
            DizionarioFinto::fallisci("the translation decoded whole is not the text", codifica);
        if (aPezzi(z, tagli, nTagli, d) != giusto)
            DizionarioFinto::fallisci("the translation decoded in pieces is not the text",
                                      codifica);
    }

    // The input as it is, most often no translation at all.
    const std::basic_string<C> tutto = intero(testo, &dizionario);
    if (aPezzi(testo, tagli, nTagli, &dizionario) != tutto)
        DizionarioFinto::fallisci("decoded in pieces differs from decoded whole", codifica);
    if (nonLettere(std::basic_string_view<C>(tutto)) != nonLettere(testo))
        DizionarioFinto::fallisci("a non-letter was lost, moved or added", codifica);
    if (tutto.size() > testo.size())
        DizionarioFinto::fallisci("decoding made the text longer", codifica);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // libFuzzer hands over a block of exactly `size` bytes; its bytes also cut the pieces.
    ingressi::ogniForma(data, size, [data, size](const char* codifica, auto testo) {
        verifica(codifica, testo, data, size);
    });
    return 0;
}
