// What the program does to its input: encode or decode, one piece of a text at a time.
#pragma once

#include <string_view>

namespace cli {

class Uscita;

class Filtro {
public:
    virtual ~Filtro() = default;
    // A piece of the current text; a word may continue from the previous piece.
    virtual void pezzo(std::string_view testo, Uscita& uscita) = 0;
    // The current text has ended, and with it any word still open.
    virtual void fine(Uscita& uscita) = 0;
};

} // namespace cli
