/*
 * Keeps one scanner across the pieces of the current text, while traduciIntero gives each whole
 * text a scanner of its own.
 */
#include "codifica.h"

#include "blocco.h"
#include "uscita.h"

namespace cli {

void Codificatore::pezzo(std::string_view testo, Uscita& uscita) {
    scansione.scandisci(testo, uscita);
}

void Codificatore::fine(Uscita& uscita) {
    scansione.chiudi(uscita);
}

void Codificatore::traduciIntero(std::string_view testo, Blocco& uscita) {
    zirbolese::Scansione<char> propria;
    propria.scandisci(testo, uscita);
    propria.chiudi(uscita);
}

} // namespace cli
