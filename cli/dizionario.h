// The Italian hunspell dictionary, and the Arbitro that decides ambiguous words with it.
#pragma once

#include "decodifica.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct Hunhandle;

namespace cli {

// Where the dictionary is looked for when DICPATH is not set: Debian's folder first.
inline constexpr std::array<std::string_view, 4> cartelleDizionario = {
    "/usr/share/hunspell", "/usr/local/share/hunspell", "/usr/share/myspell",
    "/usr/share/myspell/dicts"};
// Its names: Debian's Swiss Italian dictionary is the same one, under another name.
inline constexpr std::array<std::string_view, 2> nomiDizionario = {"it_IT", "it_CH"};

class Dizionario {
public:
    // Looks for the dictionary in DICPATH's folders, or else in cartelleDizionario, and
    // loads the first one found; nullptr when there is none.
    static std::unique_ptr<Dizionario> trova();

    Dizionario(const Dizionario&) = delete;
    Dizionario& operator=(const Dizionario&) = delete;
    ~Dizionario();

    // True for a word of the dictionary, and for the one-letter words a, e, i, o that the
    // dictionary does not list.
    bool conosce(std::string_view parola);

private:
    explicit Dizionario(Hunhandle* hunspell);

    Hunhandle* hunspell;
    std::string terminata; // the word with its terminating NUL, for the C interface
};

// The fixed rule gives the vowel origin; the dictionary can overrule it, when it knows the
// consonant origin and not the vowel one. The dictionary is loaded at the first ambiguous
// word, so that decoding text without one costs no loading; if there is none, this says once
// on standard error that it guesses.
class ArbitroDizionario final : public Arbitro {
public:
    ArbitroDizionario();
    ~ArbitroDizionario() override;

    bool sceglieConsonante(std::string_view origineVocale,
                           std::string_view origineConsonante) override;

private:
    bool decidi(std::string_view origineVocale, std::string_view origineConsonante);

    // Decisions already taken. Text repeats its short words over and over ("e", "il", "un",
    // "alla"...), and a look-up in hunspell costs far more than decoding a word, so a table
    // of fixed size keeps the latest decision for each slot: memory stays bounded.
    struct Decisione {
        std::uint8_t lunghezza = 0; // of the vowel origin; 0 for an empty slot
        bool consonante = false;
        std::array<char, 30> parola{};
    };
    static constexpr std::size_t decisioniRicordate = 4096;

    bool cercato = false;
    std::unique_ptr<Dizionario> dizionario;
    std::unique_ptr<std::array<Decisione, decisioniRicordate>> decisioni;
};

} // namespace cli
