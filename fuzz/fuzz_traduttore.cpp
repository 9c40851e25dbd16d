// The fuzz target for the engine, run by libFuzzer or by riproduci.cpp over a corpus. Every
// input is translated as UTF-8 (each byte one code unit) and as UTF-16 (each two bytes,
// little-endian, one code unit), whole and streamed in pieces cut where the input's own bytes
// say, on each of the scanner's paths that the CPU runs; regole.cpp then judges every result
// against the rules and the invariants. Each text and each piece lies in a heap block of exactly
// its size, so that AddressSanitizer sees any read past its end.
#include "ingressi.h"
#include "regole.h"

#include <zirbolese/traduttore.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

template <typename C>
void traduci(const char* codifica, std::basic_string_view<C> t, const std::uint8_t* tagli,
             std::size_t nTagli) {
    regole::Esiti<C> esiti;

    esiti.tutto = zirbolese::trovaParole(t);

    zirbolese::Scansione<C> s;
    ingressi::aPezzi(t, tagli, nTagli,
                     [&](std::basic_string_view<C> pezzo) { s.scandisci(pezzo, esiti.aPezzi); });
    esiti.apertaAllaFine = s.parolaAperta();
    esiti.ultimoSeparatore = s.ultimoSeparatore();
    s.chiudi(esiti.aPezzi);
    esiti.apertaDopoChiudi = s.parolaAperta();

    // One word on its own: the letters the text begins with, ended by the unit after them.
    std::size_t fine = 0;
    while (fine < t.size() && regole::lettera(t[fine]))
        ++fine;
    const auto parola = ingressi::copiaEsatta(t.data(), fine);
    esiti.dopoParola = fine < t.size() ? t[fine] : C(',');
    esiti.parola.assign(1, C('<'));
    zirbolese::traduciParola(std::basic_string_view<C>(parola.get(), fine), esiti.dopoParola,
                             esiti.parola);

    regole::giudica(codifica, t, esiti);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // libFuzzer hands over a block of exactly `size` bytes; its bytes also cut the pieces.
    ingressi::ogniForma(data, size, [data, size](const char* codifica, auto testo) {
        traduci(codifica, testo, data, size);
    });
    return 0;
}
