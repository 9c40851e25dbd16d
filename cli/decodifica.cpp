#include "decodifica.h"

#include "blocco.h"
#include "uscita.h"

namespace cli {

Decodificatore::Decodificatore(zirbolese::Dizionario& dizionario)
    : condiviso(dizionario)
    , decifratore(&condiviso) {}

void Decodificatore::pezzo(std::string_view testo, Uscita& uscita) {
    decifratore.decifra(testo, uscita);
}

void Decodificatore::fine(Uscita& uscita) {
    decifratore.chiudi(uscita);
}

void Decodificatore::traduciIntero(std::string_view testo, Blocco& uscita) {
    // Words of a piece are held in memory: a piece is short, and the temporary file belongs
    // to the stream, which one thread at a time passes through `decifratore`.
    zirbolese::Decifratore<char> proprio(&condiviso);
    proprio.decifra(testo, uscita);
    proprio.chiudi(uscita);
}

} // namespace cli
