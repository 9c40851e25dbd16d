// The AVX2 decoder of bytes: 32 bytes a step, with no step per word but for the words with two
// origins when there is a dictionary to ask. A first pass finds, as bits, each word's end and
// how the word comes back: by the consonant rule (its last consonant but one goes first, its
// final "a" goes), by the vowel rule (its final "sta" goes) or not at all. A second pass marks
// the bytes that go, rotates each consonant word right by one in place (its last consonant
// but one, fetched from the word's end by a suffix minimum and two in-lane shuffles, at its
// start) and packs the bytes kept to the left, 8 at a time, by one byte shuffle from a table.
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

ZIRBOLESE_ISTRUZIONI_INIZIO("avx2,bmi,popcnt,lzcnt")

#include "lettere_avx2.h"

namespace zirbolese::detail {

namespace {

using Avanzamento = NucleoDecifrazione<char>::Avanzamento;
constexpr std::size_t N = 32;
constexpr std::size_t passiMassimi = NucleoDecifrazione<char>::blocco / N;

// For each 8 bits of bytes kept, the byte shuffle that packs those bytes to the left: of the
// low 8 bytes of a vector, and of the high 8.
constexpr auto tavolaImpacco = [] {
    std::array<std::array<std::uint64_t, 256>, 2> t{};
    for (std::size_t meta = 0; meta < 2; ++meta) {
        for (std::size_t chiave = 0; chiave < 256; ++chiave) {
            std::size_t k = 0;
            for (std::size_t i = 0; i < 8; ++i)
                if ((chiave >> i) & 1)
                    t[meta][chiave] |= std::uint64_t{8 * meta + i} << (8 * k++);
        }
    }
    return t;
}();

// All ones in each byte whose bit of b is set.
inline __m256i byteDi(std::uint32_t b) {
    const __m256i ripetuto =
        _mm256_shuffle_epi8(_mm256_set1_epi32(static_cast<int>(b)),
                            _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2,
                                             2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3));
    const __m256i pesi = _mm256_set1_epi64x(static_cast<long long>(0x8040201008040201));
    return _mm256_cmpeq_epi8(_mm256_and_si256(ripetuto, pesi), pesi);
}

// What the first pass finds in a step, one bit a byte.
struct Passo {
    std::uint32_t inizi;
    std::uint32_t fini;       // the byte after each word
    std::uint32_t consonante; // the ends of the words that come back by the consonant rule
    std::uint32_t vocale;     // ... by the vowel rule
};

// The same, for the second pass: the bytes that go, and the marks of the words' ends.
struct Segni {
    std::uint32_t via;
    std::uint32_t marcaConsonante; // each consonant word's last consonant but one
    std::uint32_t marcaAltra;      // every other word's last letter
    // The word open at the step's end, from its mark in a later step: whether it is a
    // consonant word, and its last consonant but one, which goes first.
    char iniziale;
    bool consonante;
};

// The 32 bytes from p[base], those past `fine` as zeros (no letter), through a copy.
inline __m256i caricaParte(const char* p, std::size_t base, std::size_t fine) {
    alignas(32) std::array<char, N> parte{};
    if (base < fine)
        std::memcpy(parte.data(), p + base, std::min(N, fine - base));
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(parte.data()));
}

// The byte before each of the 32 at p[base]: zero before p and past `fine`.
inline __m256i caricaPrima(const char* p, std::size_t base, std::size_t fine) {
    if (base > 0 && base + N <= fine)
        return carica(p + base - 1);
    alignas(32) std::array<char, N + 1> parte{};
    const std::size_t da = base > 0 ? base - 1 : 0;
    const std::size_t a = std::min(base + N - 1, fine);
    if (da < a)
        std::memcpy(parte.data() + 1 - (base > 0), p + da, a - da);
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(parte.data()));
}

// The start of the word whose last letter is at `ultima`, from the steps' starts.
inline std::size_t inizioDi(const std::array<Passo, passiMassimi + 1>& primo, std::size_t ultima) {
    std::size_t k = ultima / N;
    std::uint32_t prima =
        primo[k].inizi & static_cast<std::uint32_t>((std::uint64_t{2} << (ultima % N)) - 1);
    while (prima == 0)
        prima = primo[--k].inizi;
    return k * N + 31 - static_cast<std::size_t>(std::countl_zero(prima));
}

} // namespace

Avanzamento decodificaOttoAvx2(const char* p, std::size_t n, char* uscita, Consulto& consulto) {
    // A word that reaches the block's end may go on past it: the block stops before it.
    std::size_t fine = n;
    while (fine > 0 && isLettera(p[fine - 1]))
        --fine;
    if (fine == 0)
        return {0, 0};
    const std::size_t passi = (fine + N - 1) / N;

    // First pass: letters, starts and ends, and each word's rule, from bits of its last bytes
    // moved to its end. The words that begin with a vowel: the ends of runs of letters that
    // begin with a vowel, found by adding those runs' first bits to the letters, whose carry
    // runs to each such run's end.
    std::array<Passo, passiMassimi + 1> primo;
    std::uint32_t lettereP = 0, consonantiP = 0, aP = 0, tP = 0, sP = 0; // the last step's
    std::uint64_t riporto = 0;
    for (std::size_t k = 0; k < passi; ++k) {
        const std::size_t base = k * N;
        const __m256i u = base + N <= fine ? carica(p + base) : caricaParte(p, base, fine);
        const __m256i lettere = lettere8(u);
        const __m256i consonanti = _mm256_and_si256(nonVocali(u), lettere);
        const std::uint32_t l = maschera(lettere);
        const std::uint32_t c = maschera(consonanti);
        const std::uint32_t a = maschera(_mm256_cmpeq_epi8(u, uno8(suffissoConsonante)));
        const std::uint32_t t = maschera(_mm256_cmpeq_epi8(u, uno8(suffissoVocale[1])));
        const std::uint32_t s = maschera(_mm256_cmpeq_epi8(u, uno8(suffissoVocale[0])));
        // Each set of bits moved up by j, with the last step's top bits below.
        const auto su = [](std::uint32_t qui, std::uint32_t prima, unsigned j) {
            return qui << j | prima >> (32 - j);
        };
        const std::uint32_t dopoLettera = su(l, lettereP, 1);
        const std::uint32_t inizi = l & ~dopoLettera;
        const std::uint32_t fini = ~l & dopoLettera;
        const std::uint64_t somma = std::uint64_t{l} + (inizi & ~c) + riporto;
        riporto = somma >> 32;
        // "Xa" for a consonant X (a letter, so in the word, which has two letters at least),
        // and "sta" after a vowel that begins the word (which then has four at least).
        const std::uint32_t consonante = fini & su(a, aP, 1) & su(c, consonantiP, 2);
        const std::uint32_t due =
            consonante & su(t, tP, 2) & su(s, sP, 3) & static_cast<std::uint32_t>(somma) & ~l;
        primo[k] = {inizi, fini, consonante, due};
        lettereP = l;
        consonantiP = c;
        aP = a;
        tP = t;
        sP = s;
    }
    primo[passi] = {};

    // The words with two origins: the vowel origin, by the fixed rule, unless the dictionary
    // chooses the consonant one. Most have no word to ask about (Decisioni), once asked.
    // Their ends first listed, four a step with no test and the rest of a step's, rarely any,
    // in a loop: a loop over each step's words would end at a count that prose does not
    // foretell.
    const auto perOgniDue = [&](auto&& decide) {
        std::array<std::uint16_t, NucleoDecifrazione<char>::blocco / 4 + 4> termini;
        std::size_t quanti = 0;
        for (std::size_t k = 0; k < passi; ++k) {
            std::uint32_t due = primo[k].vocale;
            const auto tutti = static_cast<std::size_t>(std::popcount(due));
            for (std::size_t i = 0; i < 4; ++i, due &= due - 1)
                termini[quanti + i] = static_cast<std::uint16_t>(k * N + std::countr_zero(due));
            for (std::size_t i = 4; i < tutti; ++i, due &= due - 1)
                termini[quanti + i] = static_cast<std::uint16_t>(k * N + std::countr_zero(due));
            quanti += tutti;
        }
        for (std::size_t i = 0; i < quanti; ++i) {
            const std::size_t termine = termini[i];
            const std::size_t inizio = inizioDi(primo, termine - 1);
            if (decide(std::string_view(p + inizio, termine - inizio)))
                primo[termine / N].vocale &= ~(std::uint32_t{1} << (termine % N));
        }
    };
    const bool qualcheDue =
        std::any_of(primo.begin(), primo.begin() + static_cast<std::ptrdiff_t>(passi),
                    [](const Passo& passo) { return passo.vocale != 0; });
    if (consulto.dizionario != nullptr && qualcheDue) {
        if (const Decisioni* decisioni = decisioniDi(consulto))
            perOgniDue(
                [decisioni](std::string_view parola) { return decisioni->consonante(parola); });
        else
            perOgniDue([&consulto](std::string_view parola) {
                return decideConsonante(parola, consulto);
            });
    }

    // From the last step back: the bytes that go, the words' marks, and for the word that
    // each step leaves open its first mark, in a later step.
    std::array<Segni, passiMassimi + 1> segni;
    segni[passi] = {};
    for (std::size_t k = passi; k-- > 0;) {
        const auto insieme = [](std::uint32_t qui, std::uint32_t dopo) {
            return std::uint64_t{qui} | std::uint64_t{dopo} << 32;
        };
        const std::uint64_t vocale = insieme(primo[k].vocale, primo[k + 1].vocale);
        const std::uint64_t consonante = insieme(primo[k].consonante & ~primo[k].vocale,
                                                 primo[k + 1].consonante & ~primo[k + 1].vocale);
        const std::uint64_t fini = insieme(primo[k].fini, primo[k + 1].fini);
        Segni& qui = segni[k];
        qui.via =
            static_cast<std::uint32_t>(vocale >> 1 | vocale >> 2 | vocale >> 3 | consonante >> 1);
        qui.marcaConsonante = static_cast<std::uint32_t>(consonante >> 2);
        qui.marcaAltra = static_cast<std::uint32_t>((fini & ~consonante) >> 1);
        const Segni& dopo = segni[k + 1];
        const std::uint32_t marche = dopo.marcaConsonante | dopo.marcaAltra;
        const auto primaMarca = static_cast<std::size_t>(std::countr_zero(marche | (1u << 31)));
        qui.consonante =
            marche != 0 ? ((dopo.marcaConsonante >> primaMarca) & 1) != 0 : dopo.consonante;
        qui.iniziale = marche != 0 && k + 1 < passi ? p[(k + 1) * N + primaMarca] : dopo.iniziale;
    }

    // Second pass.
    const __m256i tutti = _mm256_set1_epi8(-1);
    const __m256i posti =
        _mm256_setr_epi8(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38,
                         40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 62);
    char* w = uscita;
    for (std::size_t k = 0; k < passi; ++k) {
        const std::size_t base = k * N;
        const __m256i u = base + N <= fine ? carica(p + base) : caricaParte(p, base, fine);
        const __m256i prima = caricaPrima(p, base, fine);
        const Segni& s = segni[k];
        // At each byte, the word's mark at or after it: its place times 2, + 1 for a word
        // that is no consonant word; all ones where the mark is in a later step.
        __m256i marca = _mm256_blendv_epi8(
            _mm256_blendv_epi8(tutti, _mm256_or_si256(posti, uno8(1)), byteDi(s.marcaAltra)), posti,
            byteDi(s.marcaConsonante));
        marca = _mm256_min_epu8(marca, _mm256_alignr_epi8(tutti, marca, 1));
        marca = _mm256_min_epu8(marca, _mm256_alignr_epi8(tutti, marca, 2));
        marca = _mm256_min_epu8(marca, _mm256_alignr_epi8(tutti, marca, 4));
        marca = _mm256_min_epu8(marca, _mm256_alignr_epi8(tutti, marca, 8));
        const __m256i primoAlto = _mm256_shuffle_epi8(marca, _mm256_setzero_si256());
        marca = _mm256_min_epu8(marca, _mm256_permute2x128_si256(primoAlto, tutti, 0x21));
        const __m256i posto = _mm256_and_si256(_mm256_srli_epi16(marca, 1), uno8(0x7F));
        const __m256i basso = _mm256_shuffle_epi8(_mm256_permute2x128_si256(u, u, 0x00), posto);
        const __m256i alto = _mm256_shuffle_epi8(_mm256_permute2x128_si256(u, u, 0x11), posto);
        const __m256i iniziale = _mm256_blendv_epi8(
            _mm256_blendv_epi8(basso, alto, _mm256_slli_epi16(posto, 3)), uno8(s.iniziale), marca);
        const __m256i consonante =
            _mm256_and_si256(_mm256_blendv_epi8(_mm256_cmpeq_epi8(_mm256_and_si256(marca, uno8(1)),
                                                                  _mm256_setzero_si256()),
                                                uno8(static_cast<char>(-int{s.consonante})), marca),
                             lettere8(u));
        const __m256i inizi = byteDi(primo[k].inizi);
        __m256i v = _mm256_blendv_epi8(u, prima, _mm256_andnot_si256(inizi, consonante));
        v = _mm256_blendv_epi8(v, iniziale, _mm256_and_si256(inizi, consonante));

        std::uint32_t tenuti = ~s.via;
        if (base + N > fine)
            tenuti &= (std::uint32_t{1} << (fine - base)) - 1;
        const __m128i meta[2] = {_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1)};
        for (std::size_t q = 0; q < 4; ++q) {
            const auto chiave = static_cast<std::uint8_t>(tenuti >> (8 * q));
            const __m128i controllo =
                _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&tavolaImpacco[q & 1][chiave]));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(w),
                             _mm_shuffle_epi8(meta[q / 2], controllo));
            w += std::popcount(chiave);
        }
    }
    return {fine, static_cast<std::size_t>(w - uscita)};
}

} // namespace zirbolese::detail

ZIRBOLESE_ISTRUZIONI_FINE

#endif
