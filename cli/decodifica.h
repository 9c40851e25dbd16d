// The stream decoder: the engine's decoder, fed with the pieces that the input is read in.
#pragma once

#include "filtro.h"
#include "travaso.h"

#include <zirbolese/condiviso.h>
#include <zirbolese/decifratore.h>

namespace cli {

class Decodificatore final : public Filtro {
public:
    explicit Decodificatore(zirbolese::Dizionario& dizionario);

    void pezzo(std::string_view testo, Uscita& uscita) override;
    void fine(Uscita& uscita) override;
    void traduciIntero(std::string_view testo, Blocco& uscita) override;

private:
    zirbolese::DizionarioCondiviso condiviso;
    // The beginning of a word too long for the decoder's buffer goes to a temporary file, so
    // that memory stays the same for any length.
    zirbolese::Decifratore<char, Travaso> decifratore;
};

} // namespace cli
