// The stream encoder: the engine's scanner, fed with the pieces that the input is read in.
#pragma once

#include "filtro.h"

#include <zirbolese/traduttore.h>

namespace cli {

class Codificatore final : public Filtro {
public:
    void pezzo(std::string_view testo, Uscita& uscita) override;
    void fine(Uscita& uscita) override;
    void traduciIntero(std::string_view testo, Blocco& uscita) override;

private:
    // Keeps only the first letter of an open word: memory stays the same however long it is.
    zirbolese::Scansione<char> scansione;
};

} // namespace cli
