#include "decodifica.h"

#include "uscita.h"

namespace cli {

Decodificatore::Decodificatore(zirbolese::Dizionario& dizionario)
    : decifratore(&dizionario) {}

void Decodificatore::pezzo(std::string_view testo, Uscita& uscita) {
    decifratore.decifra(testo, uscita);
}

void Decodificatore::fine(Uscita& uscita) {
    decifratore.chiudi(uscita);
}

} // namespace cli
