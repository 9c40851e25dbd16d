// What the engine's fuzz targets do alike with an input: heap blocks of exactly its size, so
// that AddressSanitizer sees any read past their end; pieces of the lengths its own bytes say;
// the input as UTF-8 and as UTF-16; a short input once more, repeated past the engine's first
// input block; and all of it on each of the scanner's paths that the CPU runs.
#pragma once

#include <zirbolese/percorso.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ingressi {

// A heap copy of exactly n units: nothing readable lies past its end.
template <typename C> std::unique_ptr<C[]> copiaEsatta(const C* p, std::size_t n) {
    auto copia = std::make_unique_for_overwrite<C[]>(n);
    std::copy_n(p, n, copia.get());
    return copia;
}

// The length of the next piece, from one byte: below 0xC0 a short piece of 0 to 191 units,
// to cut inside and at the edges of words and of the scan's 64-unit windows; from 0xC0 up a
// multiple of 128 units, to reach across the engine's input blocks.
inline std::size_t lunghezzaPezzo(std::uint8_t b) {
    return b < 0xC0 ? b : std::size_t{b - 0xC0u} * 128;
}

// Calls leggi(pezzo) on consecutive pieces of t, each in a block of exactly its size: their
// lengths come from the bytes of `tagli`, read from its end backwards, and the last piece
// takes what is left.
template <typename C, typename Leggi>
void aPezzi(std::basic_string_view<C> t, const std::uint8_t* tagli, std::size_t nTagli,
            Leggi&& leggi) {
    std::size_t inizio = 0;
    for (std::size_t k = 0; inizio < t.size(); ++k) {
        const std::size_t resto = t.size() - inizio;
        const std::size_t n =
            k < nTagli ? std::min(lunghezzaPezzo(tagli[nTagli - 1 - k]), resto) : resto;
        const auto pezzo = copiaEsatta(t.data() + inizio, n);
        leggi(std::basic_string_view<C>(pezzo.get(), n));
        inizio += n;
    }
}

// Calls prova(codifica, testo) with the bytes as UTF-8 (each byte one code unit) and as UTF-16
// (each two bytes, little-endian, one code unit), each in a block of exactly its size.
template <typename Prova>
void inEntrambe(const std::uint8_t* data, std::size_t size, Prova&& prova) {
    prova("UTF-8", std::string_view(reinterpret_cast<const char*>(data), size));
    const std::size_t n16 = size / 2;
    auto testo16 = std::make_unique_for_overwrite<char16_t[]>(n16);
    for (std::size_t k = 0; k < n16; ++k)
        testo16[k] = static_cast<char16_t>(data[2 * k] | data[2 * k + 1] << 8);
    prova("UTF-16", std::u16string_view(testo16.get(), n16));
}

// Calls esegui(blocco, n) on the input and, for a short one, once more on it repeated past the
// engine's first input block in either encoding: the worst cases of its blocks, such as a
// thousand one-letter words in a row, lie far beyond the lengths that mutation reaches by
// chance.
template <typename Esegui>
void ancheRipetuto(const std::uint8_t* data, std::size_t size, Esegui&& esegui) {
    esegui(data, size);
    constexpr std::size_t corto = 256, lungo = 4096;
    if (size > 0 && size <= corto) {
        const std::size_t n = (lungo + size - 1) / size * size;
        auto ripetuto = std::make_unique_for_overwrite<std::uint8_t[]>(n);
        for (std::size_t k = 0; k < n; k += size)
            std::copy_n(data, size, ripetuto.get() + k);
        esegui(ripetuto.get(), n);
    }
}

// Calls prova(codifica, testo) on every form of the input that the engine's targets try: the
// input and, when short, its repetition, each in both encodings, on each path of the scanner
// that this CPU runs (the path named in `codifica` too).
template <typename Prova>
void ogniForma(const std::uint8_t* data, std::size_t size, Prova&& prova) {
    for (const auto percorso :
         {zirbolese::Percorso::portatile, zirbolese::Percorso::avx2, zirbolese::Percorso::avx512}) {
        if (!zirbolese::impostaPercorso(percorso))
            continue;
        ancheRipetuto(data, size, [&prova, percorso](const std::uint8_t* blocco, std::size_t n) {
            inEntrambe(blocco, n, [&prova, percorso](const char* codifica, auto testo) {
                const std::string nome =
                    std::string(codifica) + ", " + std::string(zirbolese::nomePercorso(percorso));
                prova(nome.c_str(), testo);
            });
        });
    }
}

} // namespace ingressi
