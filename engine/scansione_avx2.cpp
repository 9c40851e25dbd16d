// The AVX2 path: 32 units a step, with no step per word and no branch on the text. A first
// pass classifies each step as bytes (UTF-16 packed with saturation): the letters, the words'
// starts and ends as masks; each word's first letter spread across the word by a prefix
// maximum of the starts' places within each 16-byte half and fetched by one in-lane shuffle;
// and each unit one of four states (copied; dropped, a word's first consonant; or closing a
// word that began with a consonant or with a vowel, its closing written before it). A second
// pass expands each group of 4 bytes, or 2 units of UTF-16, by one byte shuffle from a table
// keyed by its units' states, with one store. The letter maps of the decoder's scan are made
// here too; its AVX2 loop is decifrazione_avx2.cpp.
#include "funzioni_scansione.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include "insieme_istruzioni.h"

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

ZIRBOLESE_ISTRUZIONI_INIZIO("avx2,bmi,bmi2,popcnt,lzcnt")

#include "lettere.h"
#include "lettere_avx2.h"

namespace zirbolese::detail {

namespace {

// What a unit does in the output, 2 bits of a group's key.
enum Stato : unsigned {
    copiata = 0,          // written as it is
    chiudeConsonante = 1, // a word's first consonant and "a" go before it
    tolta = 2,            // not written: a word's first consonant, or past the input's end
    chiudeVocale = 3,     // "sta" goes before it
};

// The byte shuffles of the expansion, for units of W bytes. Each group's 16-byte source holds
// its G units (G = 4 / W) at unit places 0 to G - 1, the closings' first units at G to 2G - 1
// (a word's first consonant, or "s" after a word that began with a vowel), and the rest of a
// closing, "t" and "a", at unit places 8 / W and 8 / W + 1. Two units that end words are never
// side by side (an end is no letter, and the unit before it is one), so a group writes at most
// 15 bytes, and byte 15 of each shuffle holds the number of units that it writes.
template <std::size_t W> struct Espansione {
    static constexpr std::size_t unitaGruppo = 4 / W;
    static constexpr std::size_t chiavi = std::size_t{1} << (2 * unitaGruppo);
    alignas(16) std::array<std::array<std::uint8_t, 16>, chiavi> controllo;
};

template <std::size_t W>
constexpr Espansione<W> espansione = [] {
    static_assert(suffissoVocale.size() == 3 && suffissoVocale[2] == suffissoConsonante);
    constexpr std::size_t G = Espansione<W>::unitaGruppo;
    constexpr std::size_t t = 8 / W; // the unit place of "t", then "a"
    Espansione<W> e{};
    for (std::size_t chiave = 0; chiave < Espansione<W>::chiavi; ++chiave) {
        std::array<std::uint8_t, 16>& c = e.controllo[chiave];
        c.fill(0x80);
        std::size_t scritte = 0;
        bool possibile = true;
        const auto scrivi = [&](std::size_t unita) {
            for (std::size_t b = 0; b < W && (scritte + 1) * W < 16; ++b)
                c[scritte * W + b] = static_cast<std::uint8_t>(unita * W + b);
            ++scritte;
        };
        bool fine = false; // whether the unit before ends a word
        for (std::size_t i = 0; i < G; ++i) {
            const auto stato = static_cast<Stato>((chiave >> (2 * i)) & 3);
            const bool chiude = stato == chiudeVocale || stato == chiudeConsonante;
            possibile = possibile && !(chiude && fine);
            fine = chiude;
            if (stato == chiudeVocale || stato == chiudeConsonante)
                scrivi(G + i);
            if (stato == chiudeVocale)
                scrivi(t);
            if (chiude)
                scrivi(t + 1);
            if (stato != tolta)
                scrivi(i);
        }
        c[15] = possibile ? static_cast<std::uint8_t>(scritte) : 0;
    }
    return e;
}();

// What a step of 32 units finds: each unit's state and its closing's first unit, as bytes,
// and where words end, as bits.
struct Esito {
    __m256i stati;
    __m256i chiusure;
    std::uint32_t fini;
};

// The scan's state between steps.
template <typename C> struct Stato32 {
    __m256i lettere; // the last step's letters; before the first, all ones in an open word
    bool aperta;     // after the last step, once the scan is done
    C prima;         // the open word's first letter
};

// Classifies 32 units, as bytes (UTF-16 saturated to bytes: a unit above 0xFF becomes 0xFF,
// no letter, as it was), of which the first m are the input's, at p[base].
template <bool parziale, typename C>
[[gnu::always_inline]] inline Esito classifica(__m256i u, const C* p, std::size_t base,
                                               std::size_t m, Stato32<C>& s) {
    const __m256i lettere = lettere8(u);
    // Whether each unit's predecessor is a letter: the letters moved up by one, the open word
    // before the first.
    const __m256i dopoLettera =
        _mm256_alignr_epi8(lettere, _mm256_permute2x128_si256(s.lettere, lettere, 0x21), 15);
    const __m256i inizi = _mm256_andnot_si256(dopoLettera, lettere);
    const __m256i fini = _mm256_andnot_si256(lettere, dopoLettera);

    // At each unit, the first letter of the word that began last at or before it, or the open
    // word's: at a start, its own letter; at an end, the letter that the closing needs. Its
    // place in its 16-unit half by a prefix maximum of the starts' places plus one, less one
    // (all ones, no place, where none began before it in its half), and the letter by one
    // in-lane shuffle.
    __m256i j = _mm256_and_si256(inizi, _mm256_setr_epi8(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13,
                                                         14, 15, 16, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10,
                                                         11, 12, 13, 14, 15, 16));
    j = _mm256_max_epu8(j, _mm256_slli_si256(j, 1));
    j = _mm256_max_epu8(j, _mm256_slli_si256(j, 2));
    j = _mm256_max_epu8(j, _mm256_slli_si256(j, 4));
    j = _mm256_max_epu8(j, _mm256_slli_si256(j, 8));
    j = _mm256_sub_epi8(j, uno8(1));
    // Where no word began in its own half: the open word's letter in the low half, and in the
    // high half the low half's last unit's.
    const __m256i prima = _mm256_set1_epi8(static_cast<char>(codice(s.prima)));
    const __m256i trovata = _mm256_shuffle_epi8(u, j);
    const __m256i bassa = _mm256_blendv_epi8(trovata, prima, j);
    const __m256i ultimaBassa = _mm256_shuffle_epi8(bassa, uno8(15));
    const __m256i iniziale =
        _mm256_blendv_epi8(trovata, _mm256_permute2x128_si256(prima, ultimaBassa, 0x20), j);

    // All ones where the first letter is a consonant.
    const __m256i consonante = nonVocali(iniziale);
    const __m256i chiusure = _mm256_blendv_epi8(uno8(static_cast<std::uint8_t>(suffissoVocale[0])),
                                                iniziale, consonante);
    // chiudeConsonante at every end, | tolta at a consonant start and at a vowel word's end.
    const __m256i tolte = _mm256_blendv_epi8(fini, inizi, consonante);
    __m256i stati = _mm256_or_si256(_mm256_and_si256(fini, uno8(chiudeConsonante)),
                                    _mm256_and_si256(tolte, uno8(tolta)));
    std::uint32_t valide = ~std::uint32_t{0};
    if constexpr (parziale) {
        valide = (std::uint32_t{1} << m) - 1;
        const __m256i dentro = _mm256_cmpgt_epi8(
            _mm256_set1_epi8(static_cast<char>(m)),
            _mm256_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                             20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31));
        stati = _mm256_blendv_epi8(uno8(tolta), stati, dentro);
    }

    // The state for the next units, with no branch on the text: the open word's first letter
    // if it began here. From bits, so that the next step waits on no vector work of this one.
    const auto bitInizi = maschera(inizi) & valide;
    const C ultimoInizio = p[base + static_cast<std::size_t>(31 - std::countl_zero(bitInizi | 1))];
    s.prima = bitInizi != 0 ? ultimoInizio : s.prima;
    s.lettere = lettere;
    if constexpr (parziale)
        s.aperta = (maschera(lettere) >> (m - 1)) & 1u;
    return {stati, chiusure, maschera(fini) & valide};
}

inline __m128i voce(const std::uint8_t* p) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(p));
}

// Writes the 8 groups of the 32 bytes at u, with the closings' first units at `chiusure` and
// each group's offset in the table of shuffles at `offset` (its key times 16).
// W, the width of the units expanded: 2 for UTF-16; 1 for bytes, and for UTF-16 whose units
// are all below 0x100, as bytes, each group then widened to UTF-16 as it is stored.
template <std::size_t W, typename C>
[[gnu::always_inline]] inline void scriviGruppo(C*& w, __m128i gruppo, std::uint8_t lunghezza) {
    if constexpr (sizeof(C) == W)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(w), gruppo);
    else
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(w), _mm256_cvtepu8_epi16(gruppo));
    w += lunghezza;
}

template <std::size_t W, typename C, typename O>
[[gnu::always_inline]] inline C* espandi(C* w, __m256i u, __m256i chiusure, const O* offset) {
    constexpr std::uint64_t resto = std::uint64_t{codice(suffissoVocale[1])} |
                                    std::uint64_t{codice(suffissoVocale[2])} << (8 * W);
    const __m256i ta = _mm256_set1_epi64x(static_cast<long long>(resto));
    const __m256i a = _mm256_unpacklo_epi32(u, chiusure);
    const __m256i b = _mm256_unpackhi_epi32(u, chiusure);
    // Groups 0 to 3 in the low lanes, 4 to 7 in the high ones.
    const __m256i sorgenti[4] = {_mm256_unpacklo_epi64(a, ta), _mm256_unpackhi_epi64(a, ta),
                                 _mm256_unpacklo_epi64(b, ta), _mm256_unpackhi_epi64(b, ta)};
    const auto* tavola = reinterpret_cast<const std::uint8_t*>(espansione<W>.controllo.data());
    __m256i uscite[4];
    for (std::size_t q = 0; q < 4; ++q)
        uscite[q] = _mm256_shuffle_epi8(
            sorgenti[q], _mm256_inserti128_si256(_mm256_castsi128_si256(voce(tavola + offset[q])),
                                                 voce(tavola + offset[q + 4]), 1));
    for (std::size_t q = 0; q < 4; ++q)
        scriviGruppo<W>(w, _mm256_castsi256_si128(uscite[q]), tavola[offset[q] + 15]);
    for (std::size_t q = 0; q < 4; ++q)
        scriviGruppo<W>(w, _mm256_extracti128_si256(uscite[q], 1), tavola[offset[q + 4] + 15]);
    return w;
}

// 32 units as bytes: UTF-16 packed with saturation, in order.
inline __m256i comeByte(const char* p) {
    return carica(p);
}
inline __m256i comeByte(const char16_t* p) {
    return _mm256_permute4x64_epi64(_mm256_packus_epi16(carica(p), carica(p + 16)), 0xD8);
}

// What the first pass leaves for each step of 32 units: each group's offset in the table of
// shuffles (its key times 16), and each unit's closing's first unit.
struct Passo {
    alignas(32) std::array<std::uint16_t, 16> offset;    // UTF-16's groups of 2 units
    alignas(32) std::array<std::uint32_t, 8> offsetByte; // groups of 4 bytes
    alignas(32) std::array<std::uint8_t, 32> chiusure;
    std::uint32_t fini;
};

// The keys of 32 states: 8 groups of 4 states of 2 bits, and for UTF-16 also 16 groups of 2.
template <typename C> inline void registra(Passo& passo, const Esito& e) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(passo.chiusure.data()), e.chiusure);
    passo.fini = e.fini;
    // 16 and 64 times each pair's two states: a key of 2 states times 16.
    const __m256i coppie = _mm256_maddubs_epi16(e.stati, _mm256_set1_epi16(0x4010));
    if constexpr (sizeof(C) == 2)
        _mm256_store_si256(reinterpret_cast<__m256i*>(passo.offset.data()), coppie);
    _mm256_store_si256(reinterpret_cast<__m256i*>(passo.offsetByte.data()),
                       _mm256_madd_epi16(coppie, _mm256_set1_epi32(0x00100001)));
}

// The units at p, n of them, from an input block: every step is first classified, then every
// step written. In one pass, each step waited on the long chain from its load to its stores.
template <typename C>
std::size_t scandisciBlocco(const C* p, std::size_t n, C* uscita, StatoScansione<C>& stato) {
    constexpr std::size_t N = 32;
    constexpr std::size_t massimo = (Scansione<C>::bloccoIngresso + N - 1) / N;
    std::array<Passo, massimo> passi;
    Stato32<C> s{_mm256_set1_epi8(static_cast<char>(-int{stato.inParola})), stato.inParola,
                 stato.iniziale};
    std::size_t base = 0;
    for (; base + N <= n; base += N)
        registra<C>(passi[base / N], classifica<false>(comeByte(p + base), p, base, N, s));
    // The last units through a copy, so that no load reads past the input.
    alignas(32) std::array<C, N> resto{};
    std::memcpy(resto.data(), p + base, (n - base) * sizeof(C));
    if (base != n)
        registra<C>(passi[base / N],
                    classifica<true>(comeByte(resto.data()), p, base, n - base, s));
    else
        s.aperta = maschera(s.lettere) >> 31;

    C* w = uscita;
    for (std::size_t k = 0; k * N < n; ++k) {
        const C* q = k * N + N <= n ? p + k * N : resto.data();
        const Passo& passo = passi[k];
        if constexpr (sizeof(C) == 1) {
            w = espandi<1>(w, carica(q), carica(passo.chiusure.data()), passo.offsetByte.data());
        } else if (const __m256i u0 = carica(q), u1 = carica(q + 16); _mm256_testz_si256(
                       _mm256_or_si256(u0, u1), _mm256_set1_epi16(static_cast<short>(0xFF00)))) {
            // No unit past U+00FF, as in most Latin text: expanded as bytes, in half the
            // shuffles and stores.
            w = espandi<1>(w, _mm256_permute4x64_epi64(_mm256_packus_epi16(u0, u1), 0xD8),
                           carica(passo.chiusure.data()), passo.offsetByte.data());
        } else {
            const auto chiusure = reinterpret_cast<const __m128i*>(passo.chiusure.data());
            w = espandi<2>(w, carica(q), _mm256_cvtepu8_epi16(_mm_load_si128(chiusure)),
                           passo.offset.data());
            w = espandi<2>(w, carica(q + 16), _mm256_cvtepu8_epi16(_mm_load_si128(chiusure + 1)),
                           passo.offset.data() + 8);
        }
    }
    stato.inParola = s.aperta;
    stato.iniziale = s.prima;
    for (std::size_t k = (n + N - 1) / N; k-- > 0;) {
        if (passi[k].fini != 0) {
            stato.separatore =
                p[k * N + 31 - static_cast<std::size_t>(std::countl_zero(passi[k].fini))];
            break;
        }
    }
    return static_cast<std::size_t>(w - uscita);
}

// The letters of 32 units of UTF-16 as 32 bits: two compares of 16 units packed to bytes
// (the pack works within each 128-bit half, which the permutation puts back in order).
inline std::uint32_t lettere32(const char16_t* p) {
    const __m256i a = lettere16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
    const __m256i b = lettere16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 16)));
    return maschera(_mm256_permute4x64_epi64(_mm256_packs_epi16(a, b), 0xD8));
}

struct Mappe {
    template <typename C> static std::uint64_t lettere(const C* p, std::size_t n) {
        if (n != 64)
            return mappaLettere(p, n); // the last window of a block only
        if constexpr (sizeof(C) == 1) {
            const auto* q = reinterpret_cast<const __m256i*>(p);
            return maschera(lettere8(_mm256_loadu_si256(q))) |
                   std::uint64_t{maschera(lettere8(_mm256_loadu_si256(q + 1)))} << 32;
        } else {
            return lettere32(p) | std::uint64_t{lettere32(p + 32)} << 32;
        }
    }
};

} // namespace

const Funzioni funzioniAvx2{&scandisciBlocco<char>, &scandisciBlocco<char16_t>,
                            &mappeBlocco<Mappe, char>, &mappeBlocco<Mappe, char16_t>,
                            &decodificaOttoAvx2};

} // namespace zirbolese::detail

ZIRBOLESE_ISTRUZIONI_FINE

#else

namespace zirbolese::detail {
const Funzioni funzioniAvx2{nullptr, nullptr, nullptr, nullptr, nullptr};
} // namespace zirbolese::detail

#endif
