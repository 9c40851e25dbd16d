// The stream decoder: the engine's decoder, fed with the pieces that the input is read in.
#pragma once

#include "filtro.h"
#include "travaso.h"

#include <zirbolese/decifratore.h>

#include <mutex>

namespace cli {

// The dictionary, asked by one thread at a time: the decoders of several threads share it.
// With a list of decisions each decoder asks once; else each of its questions waits its turn.
class DizionarioCondiviso final : public zirbolese::Dizionario {
public:
    explicit DizionarioCondiviso(zirbolese::Dizionario& dizionario)
        : dizionario(dizionario) {}
    bool conosce(std::string_view parola) override;
    const zirbolese::Decisioni* decisioni() override;

private:
    zirbolese::Dizionario& dizionario;
    std::mutex turno;
};

class Decodificatore final : public Filtro {
public:
    explicit Decodificatore(zirbolese::Dizionario& dizionario);

    void pezzo(std::string_view testo, Uscita& uscita) override;
    void fine(Uscita& uscita) override;
    void traduciIntero(std::string_view testo, Blocco& uscita) override;

private:
    DizionarioCondiviso condiviso;
    // The beginning of a word too long for the decoder's buffer goes to a temporary file, so
    // that memory stays the same for any length.
    zirbolese::Decifratore<char, Travaso> decifratore;
};

} // namespace cli
