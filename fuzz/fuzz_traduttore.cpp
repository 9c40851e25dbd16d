// The fuzz target for the engine, run by libFuzzer or by riproduci.cpp over a corpus. Every
// input is translated as UTF-8 (each byte one code unit) and as UTF-16 (each two bytes,
// little-endian, one code unit), whole and streamed in pieces cut where the input's own bytes
// say; regole.cpp then judges every result against the rules
// and the invariants. Each text and each piece lies in a heap block of exactly its size, so
// that AddressSanitizer sees any read past its end.
#include "regole.h"

#include <zirbolese/traduttore.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

// A heap copy of exactly n units: nothing readable lies past its end.
template <typename C> std::unique_ptr<C[]> copiaEsatta(const C* p, std::size_t n) {
    auto copia = std::make_unique_for_overwrite<C[]>(n);
    std::copy_n(p, n, copia.get());
    return copia;
}

// The length of the next piece, from one byte: below 0xC0 a short piece of 0 to 191 units,
// to cut inside and at the edges of words and of the scan's 64-unit windows; from 0xC0 up a
// multiple of 128 units, to reach across the scan's input blocks.
std::size_t lunghezzaPezzo(std::uint8_t b) {
    return b < 0xC0 ? b : std::size_t{b - 0xC0u} * 128;
}

template <typename C>
void traduci(const char* codifica, std::basic_string_view<C> t, const std::uint8_t* tagli,
             std::size_t nTagli) {
    regole::Esiti<C> esiti;

    esiti.tutto = zirbolese::trovaParole(t);

    // The piece lengths come from the input's bytes, read from its end backwards; the last
    // piece takes what is left.
    zirbolese::Scansione<C> s;
    std::size_t inizio = 0;
    for (std::size_t k = 0; inizio < t.size(); ++k) {
        const std::size_t resto = t.size() - inizio;
        const std::size_t n =
            k < nTagli ? std::min(lunghezzaPezzo(tagli[nTagli - 1 - k]), resto) : resto;
        const auto pezzo = copiaEsatta(t.data() + inizio, n);
        s.scandisci(std::basic_string_view<C>(pezzo.get(), n), esiti.aPezzi);
        inizio += n;
    }
    esiti.apertaAllaFine = s.parolaAperta();
    esiti.ultimoSeparatore = s.ultimoSeparatore();
    s.chiudi(esiti.aPezzi);
    esiti.apertaDopoChiudi = s.parolaAperta();

    // One word on its own: the letters the text begins with, ended by the unit after them.
    std::size_t fine = 0;
    while (fine < t.size() && regole::lettera(t[fine]))
        ++fine;
    const auto parola = copiaEsatta(t.data(), fine);
    esiti.dopoParola = fine < t.size() ? t[fine] : C(',');
    esiti.parola.assign(1, C('<'));
    zirbolese::traduciParola(std::basic_string_view<C>(parola.get(), fine), esiti.dopoParola,
                             esiti.parola);

    regole::giudica(codifica, t, esiti);
}

// The text as UTF-8 and as UTF-16, from a block of exactly `size` bytes.
void traduciEntrambe(const std::uint8_t* data, std::size_t size, const std::uint8_t* tagli,
                     std::size_t nTagli) {
    traduci("UTF-8", std::string_view(reinterpret_cast<const char*>(data), size), tagli, nTagli);

    const std::size_t n16 = size / 2;
    auto testo16 = std::make_unique_for_overwrite<char16_t[]>(n16);
    for (std::size_t k = 0; k < n16; ++k)
        testo16[k] = static_cast<char16_t>(data[2 * k] | data[2 * k + 1] << 8);
    traduci("UTF-16", std::u16string_view(testo16.get(), n16), tagli, nTagli);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // libFuzzer hands over a block of exactly `size` bytes.
    traduciEntrambe(data, size, data, size);

    // A short input is translated once more, repeated past the engine's first input block in
    // either encoding: the worst cases of its output blocks, such as a thousand one-letter
    // words in a row, lie far beyond the lengths that mutation reaches by chance.
    constexpr std::size_t corto = 256, lungo = 4096;
    if (size > 0 && size <= corto) {
        const std::size_t n = (lungo + size - 1) / size * size;
        auto ripetuto = std::make_unique_for_overwrite<std::uint8_t[]>(n);
        for (std::size_t k = 0; k < n; k += size)
            std::copy_n(data, size, ripetuto.get() + k);
        traduciEntrambe(ripetuto.get(), n, data, size);
    }
    return 0;
}
