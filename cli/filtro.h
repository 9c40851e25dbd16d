// What the program does to its input: encode or decode, one piece of a text at a time.
#pragma once

#include <string_view>

namespace cli {

class Blocco;
class Uscita;

class Filtro {
public:
    virtual ~Filtro() = default;
    // A piece of the current text; a word may continue from the previous piece.
    virtual void pezzo(std::string_view testo, Uscita& uscita) = 0;
    // The current text has ended, and with it any word still open.
    virtual void fine(Uscita& uscita) = 0;
    // Appends to `uscita` the translation of a text of its own, that begins and ends between
    // words: what pezzo and fine would write for it, between two words of the current text.
    // Safe to call from several threads at once, and beside pezzo and fine on one other.
    virtual void traduciIntero(std::string_view testo, Blocco& uscita) = 0;
};

} // namespace cli
