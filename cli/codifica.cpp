#include "codifica.h"

#include "uscita.h"

namespace cli {

void Codificatore::pezzo(std::string_view testo, Uscita& uscita) {
    scansione.scandisci(testo, uscita);
}

void Codificatore::fine(Uscita& uscita) {
    scansione.chiudi(uscita);
}

} // namespace cli
