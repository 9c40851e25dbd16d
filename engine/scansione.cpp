// The scanner's inner loops, compiled here once for each encoding that the programs use.
#include "zirbolese/traduttore.h"

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zirbolese {

namespace {

// Runs of up to this many units are copied with one fixed-size move, which the compiler
// inlines; the output block keeps that much room past its end for the units moved beyond a
// run.
constexpr std::size_t corta = 16;

// Writes at a raw position in the output block, which is sized so that it can never overflow.
template <typename C> struct Scrittore {
    C* w;

    void apri(C iniziale) {
        // Always written, and kept by the step alone: no branch on the word's first letter.
        *w = iniziale;
        w += lunghezzaApertura(iniziale);
    }
    void chiudi(C iniziale, C separatore) {
        // The three units are always written, and the separator lands right after the closing:
        // the units past a shorter closing are covered by the next write.
        const Chiusura<C> c = chiusura(iniziale);
        w[0] = c.unita[0];
        w[1] = c.unita[1];
        w[2] = c.unita[2];
        w[c.lunghezza] = separatore;
        w += c.lunghezza + 1;
    }
    // Copies a run that starts at `p`, knowing that the input is readable up to `limite`.
    void copia(const C* p, std::size_t n, const C* limite) {
        if (n <= corta && static_cast<std::size_t>(limite - p) >= corta)
            std::copy_n(p, corta, w);
        else
            std::copy_n(p, n, w);
        w += n;
    }
};

#if defined(__SSE2__)
// isLettera on 64 bytes: (c | 0x20) - 'a' < 26 as unsigned bytes; SSE2 compares only signed
// bytes, so both sides of the compare have their top bit flipped.
std::uint64_t mappaByte64(const char* p) {
    const __m128i minuscola = _mm_set1_epi8(0x20);
    const __m128i a = _mm_set1_epi8('a');
    const __m128i segno = _mm_set1_epi8(static_cast<char>(0x80));
    const __m128i limite = _mm_set1_epi8(static_cast<char>(26 ^ 0x80));
    std::uint64_t mappa = 0;
    for (std::size_t g = 0; g < 4; ++g) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * g));
        const __m128i d = _mm_sub_epi8(_mm_or_si128(v, minuscola), a);
        const __m128i lettere = _mm_cmplt_epi8(_mm_xor_si128(d, segno), limite);
        mappa |= std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(lettere))} << (16 * g);
    }
    return mappa;
}
#endif

// The letters among the n <= 64 units at p, one bit each, bit k for p[k]. The units are first
// tested side by side into bytes, in a loop that the compiler turns into vector compares, and
// each 8 bytes are then gathered into 8 bits by one multiplication.
template <typename C> std::uint64_t mappaLettere(const C* p, std::size_t n) {
#if defined(__SSE2__)
    // Bytes have a faster way in x86-64's baseline instructions, which the loops below do not
    // compile into: 16 tests at once, and their 16 bits gathered by one pmovmskb.
    if constexpr (sizeof(C) == 1) {
        if (n == 64)
            return mappaByte64(p);
    }
#endif
    std::array<std::uint8_t, 64> lettere{};
    if (n == lettere.size()) {
        for (std::size_t k = 0; k < lettere.size(); ++k)
            lettere[k] = isLettera(p[k]);
    } else {
        for (std::size_t k = 0; k < n; ++k)
            lettere[k] = isLettera(p[k]);
    }
    // Byte k of an 8-byte word, 0 or 1, lands on bit 56 + k of the product.
    constexpr std::uint64_t raccolta = 0x0102040810204080;
    std::uint64_t mappa = 0;
    for (std::size_t g = 0; g < 8; ++g) {
        std::uint64_t otto = 0;
        for (std::size_t k = 0; k < 8; ++k)
            otto |= std::uint64_t{lettere[8 * g + k]} << (8 * k);
        mappa |= ((otto * raccolta) >> 56) << (8 * g);
    }
    return mappa;
}

} // namespace

// Finds the runs of letters and of other units through a bit map of each 64 units, and copies
// each run whole: on prose, a loop that tests and copies unit by unit spends most of its time
// on branches mispredicted wherever a word starts or ends.
template <UnitaScansione C>
std::size_t Scansione<C>::traduciBlocco(std::basic_string_view<C> pezzo, C* uscita) {
    Scrittore<C> risultato{uscita};
    const C* const limite = pezzo.data() + pezzo.size();
    for (const C* base = pezzo.data(); base != limite;) {
        const std::size_t n = std::min<std::size_t>(64, static_cast<std::size_t>(limite - base));
        const std::uint64_t lettere = mappaLettere(base, n);
        const std::uint64_t finestra = n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
        // Bit k where unit k is not of the kind of unit k - 1 (for k = 0, of the state left by
        // the last window): the first unit of each run. Clearing these bits one by one keeps
        // short the chain of steps that each wait for the last: one step per run, where
        // finding a run's end from its start took a shift, a scan and an add.
        std::uint64_t cambi = (lettere ^ ((lettere << 1) | std::uint64_t{inParola})) & finestra;
        std::size_t i = 0;
        while (cambi != 0) {
            const std::size_t j = static_cast<std::size_t>(std::countr_zero(cambi));
            cambi &= cambi - 1;
            risultato.copia(base + i, j - i, limite);
            if (inParola) {
                separatore = base[j];
                risultato.chiudi(iniziale, separatore);
            } else {
                iniziale = base[j];
                risultato.apri(iniziale);
            }
            inParola = !inParola;
            i = j + 1;
        }
        risultato.copia(base + i, n - i, limite);
        base += n;
    }
    return static_cast<std::size_t>(risultato.w - uscita);
}

template class Scansione<char>;
template class Scansione<char16_t>;

} // namespace zirbolese
