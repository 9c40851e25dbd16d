// The stream decoder: Zirbolese back to Italian.
//
// A Zirbolese word W has at most two origins:
//  - by the consonant rule, when W ends in a consonant and "a": the consonant, then the
//    rest of W without its last two letters ("omaRa" -> "Roma");
//  - by the vowel rule, when W also begins with a vowel and ends in "sta": W without "sta"
//    ("amicosta" -> "amico").
// Every word of the second kind is also of the first ("asta": "a" or "tas"), so a word has
// either no origin (it is copied unchanged), one origin, or two; an Arbitro picks one of two.
#pragma once

#include "filtro.h"
#include "travaso.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace cli {

// Words whose consonant origin is longer than this are not looked up: no dictionary word
// is anywhere near as long, so the fixed rule decides them.
inline constexpr std::size_t origineMassima = 100;

class Arbitro {
public:
    virtual ~Arbitro() = default;
    // True to take the consonant origin ("tas") of an ambiguous word, false for its vowel
    // origin ("a"). Asked only for words within origineMassima.
    virtual bool sceglieConsonante(std::string_view origineVocale,
                                   std::string_view origineConsonante) = 0;
};

class Decodificatore final : public Filtro {
public:
    explicit Decodificatore(Arbitro& arbitro);

    void pezzo(std::string_view testo, Uscita& uscita) override;
    void fine(Uscita& uscita) override;

    // Letters of one word kept in memory.
    static constexpr std::size_t parolaMassima = 64 * 1024;

private:
    void aggiungiLettere(const char* p, std::size_t n);
    void chiudiParola(Uscita& uscita);

    // Which origin a word has comes out only at its end, and by the consonant rule the
    // origin begins with the word's last consonant but one, so nothing of a word can be
    // written before the word is over: each word is held until it ends. Its letters go to
    // a fixed buffer; a word that outgrows it (far longer than any dictionary word, so
    // decided by the fixed rule without a look-up) moves its beginning, all but the last
    // three letters, to a temporary file, and memory stays the same for any length.
    Arbitro& arbitro;
    std::unique_ptr<char[]> parola;
    std::size_t lunghezza = 0;   // letters of the open word held in `parola`
    std::uint64_t travasati = 0; // letters of the open word before those, in `travaso`
    char prima = 0;              // first letter of the open word
    bool inParola = false;
    Travaso travaso;
    std::string origineConsonante; // room for a candidate origin, reused
};

} // namespace cli
