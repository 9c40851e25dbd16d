// The AVX-512 path, with VBMI2's compress and expand: no step per word. For each 64 units
// (bytes) or 32 (UTF-16) the letters, the words' starts and ends are bit masks; the first
// letter of the word that each end closes is put at that end by one compress (the starts'
// letters, in order) and one expand (to the ends); then each 16 or 8 units are spread to four
// slots each, three for a closing and one for the unit, and one compress keeps the slots that
// belong: a closing's before each end, and every unit but a word's first consonant. The
// closing of a word that begins with a vowel is "sta", else its first letter and "a".
//
// A build may define ZIRBOLESE_INTRINSECHE as a header that defines the same intrinsics for the
// baseline instruction set, as the tests do over a portable implementation: the kernel is then
// compiled for the baseline instruction set, and its logic runs on any CPU.
#include "funzioni_scansione.h"

#if defined(ZIRBOLESE_INTRINSECHE)
#include ZIRBOLESE_INTRINSECHE
#define ZIRBOLESE_AVX512_COMPILATO
#elif defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include "insieme_istruzioni.h"
#include <immintrin.h>
#define ZIRBOLESE_AVX512_COMPILATO
#define ZIRBOLESE_AVX512_NATIVO
#endif

#if defined(ZIRBOLESE_AVX512_COMPILATO)

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(ZIRBOLESE_AVX512_NATIVO)
ZIRBOLESE_ISTRUZIONI_INIZIO(
    "avx512f,avx512bw,avx512vl,avx512vbmi,avx512vbmi2,bmi,bmi2,popcnt,lzcnt")
#endif

namespace zirbolese::detail {

namespace {

// Vector constants, made from the rules at compile time.
template <typename T, std::size_t N> struct alignas(64) Costante {
    std::array<T, N> v;
    __m512i carica() const { return _mm512_load_si512(v.data()); }
};

// All ones at each vowel's code, folded to the index width of the permutation (6 bits for
// bytes, 5 for UTF-16: 'A' and 'a' then meet, which the vowels, in both cases, allow).
template <typename T, std::size_t N>
constexpr Costante<T, N> tavolaVocali = [] {
    Costante<T, N> t{};
    for (const char v : vocali)
        t.v[static_cast<std::size_t>(v) & (N - 1)] = static_cast<T>(~T{0});
    return t;
}();

// Unit k - 1 at k: the units moved up to make room for the open word's first letter.
template <typename T, std::size_t N>
constexpr Costante<T, N> indietroUno = [] {
    Costante<T, N> t{};
    for (std::size_t k = 1; k < N; ++k)
        t.v[k] = static_cast<T>(k - 1);
    return t;
}();

// For the units q*U to q*U + U - 1 (U = N / 4): slot 4i + 3 the unit i, from the input, slot
// 4i the first unit of its closing, from the second table (index + N). Slots 4i + 1 and
// 4i + 2 are not permuted but keep the index vector's own units: the rest of a closing, "t"
// then "a" ("sta" after a vowel; after a consonant only the "a" is kept), which spares a
// blend per step.
template <typename T, std::size_t N>
constexpr auto indiciSlot = [] {
    static_assert(suffissoVocale.size() == 3 && suffissoVocale[2] == suffissoConsonante);
    std::array<Costante<T, N>, 4> t{};
    for (std::size_t q = 0; q < 4; ++q)
        for (std::size_t i = 0; i < N / 4; ++i) {
            t[q].v[4 * i] = static_cast<T>(N + q * N / 4 + i);
            t[q].v[4 * i + 1] = static_cast<T>(suffissoVocale[1]);
            t[q].v[4 * i + 2] = static_cast<T>(suffissoVocale[2]);
            t[q].v[4 * i + 3] = static_cast<T>(q * N / 4 + i);
        }
    return t;
}();
constexpr std::uint64_t slotCostanti = 0x6666666666666666;
constexpr std::uint64_t ogniQuattro = 0x1111111111111111;

// What differs between bytes and UTF-16: the unit's width in the vector instructions.
// carica loads a whole vector plainly and only the last, partial one with a mask: with masked
// loads throughout, a long text is scanned much more slowly, as if the hardware prefetcher
// did not follow them.
struct Byte {
    using C = char;
    using T = std::uint8_t;
    using Maschera = std::uint64_t;
    static constexpr std::size_t N = 64;
    static __m512i carica(Maschera k, const C* p) {
        return k == static_cast<Maschera>(~Maschera{0}) ? _mm512_loadu_si512(p)
                                                        : _mm512_maskz_loadu_epi8(k, p);
    }
    static Maschera lettere(__m512i u) {
        const __m512i x =
            _mm512_sub_epi8(_mm512_or_si512(u, _mm512_set1_epi8(0x20)), _mm512_set1_epi8('a'));
        return _mm512_cmplt_epu8_mask(x, _mm512_set1_epi8(26));
    }
    static Maschera vocali(Maschera k, __m512i u) {
        const __m512i v = permuta(u, tavolaVocali<T, N>.carica());
        return _mm512_mask_test_epi8_mask(k, v, v);
    }
    static __m512i comprimi(Maschera k, __m512i u) { return _mm512_maskz_compress_epi8(k, u); }
    static __m512i espandi(Maschera k, __m512i u) { return _mm512_maskz_expand_epi8(k, u); }
    // Zeroing with all lanes kept: the unmasked form's undefined source trips GCC 12's
    // -Wmaybe-uninitialized.
    static __m512i permuta(__m512i indici, __m512i u) {
        return _mm512_maskz_permutexvar_epi8(~Maschera{0}, indici, u);
    }
    // Where k is clear, the index vector's own unit.
    static __m512i permuta2(__m512i a, __m512i indici, Maschera k, __m512i b) {
        return _mm512_mask2_permutex2var_epi8(a, indici, k, b);
    }
    static __m512i fondi(Maschera k, __m512i a, __m512i b) {
        return _mm512_mask_blend_epi8(k, a, b);
    }
    static __m512i uno(C c) { return _mm512_set1_epi8(c); }
};

struct Sedici {
    using C = char16_t;
    using T = std::uint16_t;
    using Maschera = std::uint32_t;
    static constexpr std::size_t N = 32;
    static __m512i carica(Maschera k, const C* p) {
        return k == static_cast<Maschera>(~Maschera{0}) ? _mm512_loadu_si512(p)
                                                        : _mm512_maskz_loadu_epi16(k, p);
    }
    static Maschera lettere(__m512i u) {
        const __m512i x =
            _mm512_sub_epi16(_mm512_or_si512(u, _mm512_set1_epi16(0x20)), _mm512_set1_epi16('a'));
        return _mm512_cmplt_epu16_mask(x, _mm512_set1_epi16(26));
    }
    static Maschera vocali(Maschera k, __m512i u) {
        const __m512i tavola = tavolaVocali<T, N>.carica();
        const __m512i v = _mm512_permutexvar_epi16(u, tavola);
        return _mm512_mask_test_epi16_mask(k, v, v);
    }
    static __m512i comprimi(Maschera k, __m512i u) { return _mm512_maskz_compress_epi16(k, u); }
    static __m512i espandi(Maschera k, __m512i u) { return _mm512_maskz_expand_epi16(k, u); }
    static __m512i permuta(__m512i indici, __m512i u) {
        return _mm512_permutexvar_epi16(indici, u);
    }
    static __m512i permuta2(__m512i a, __m512i indici, Maschera k, __m512i b) {
        return _mm512_mask2_permutex2var_epi16(a, indici, k, b);
    }
    static __m512i fondi(Maschera k, __m512i a, __m512i b) {
        return _mm512_mask_blend_epi16(k, a, b);
    }
    static __m512i uno(C c) { return _mm512_set1_epi16(static_cast<short>(c)); }
};

template <typename U>
std::size_t scandisciBlocco(const typename U::C* p, std::size_t n, typename U::C* uscita,
                            StatoScansione<typename U::C>& stato) {
    using C = typename U::C;
    using T = typename U::T;
    using M = typename U::Maschera;
    constexpr std::size_t N = U::N;
    constexpr std::size_t passo = N / 4; // units spread to the 4N slots of one vector
    constexpr M tutte = static_cast<M>(~M{0});
    constexpr M unPasso = static_cast<M>((M{1} << passo) - 1);

    // Written first into a buffer that stays in the first-level cache, then copied out in
    // one go: the vector stores, each of 64 bytes, overlapping and mostly across two cache
    // lines, cost much more where they go straight to memory not yet in cache.
    alignas(64) std::array<C, Scansione<C>::spazioBlocco> vicino;
    C* w = vicino.data();
    // The lines that the copy out will write, asked for now, so that they arrive while the
    // block is scanned: without this the copy waits on each line in turn. A read prefetch
    // serves: a line that no other core holds comes back exclusive, ready to write.
    // The room asked for is that of prose (spazioStimato); past it the copy just waits.
    for (std::size_t k = 0; k < spazioStimato(n) * sizeof(C); k += 64)
        _mm_prefetch(reinterpret_cast<const char*>(uscita) + k, _MM_HINT_T0);
    bool aperta = stato.inParola;
    C prima = stato.iniziale;
    std::size_t ultimaFine = n; // where the last word ended, or n for nowhere
    for (std::size_t base = 0; base < n; base += N) {
        const std::size_t m = std::min(N, n - base);
        const M valide = m == N ? tutte : static_cast<M>((M{1} << m) - 1);
        const __m512i u = U::carica(valide, p + base);
        const M lettere = U::lettere(u);
        const M prima_ = static_cast<M>((lettere << 1) | M{aperta}); // unit k - 1 is a letter
        const M inizi = lettere & static_cast<M>(~prima_);
        const M fini = static_cast<M>(~lettere) & prima_ & valide;
        const M vocaliQui = U::vocali(lettere, u);
        const M consonanti = inizi & static_cast<M>(~vocaliQui);

        // The first letter of each word that ends here, at its end: the open word's, then
        // those that begin here, in order, compressed out of the units moved one place on with
        // the open word's first letter at place 0 (a word that begins at the last unit ends in
        // a later window). Whether each is a vowel, the same way on bits.
        const __m512i spostate =
            U::fondi(M{1}, U::permuta(indietroUno<T, N>.carica(), u), U::uno(prima));
        const __m512i iniziali = U::comprimi(static_cast<M>(inizi << 1) | M{aperta}, spostate);
        const __m512i allaFine = U::espandi(fini, iniziali);
        const std::uint64_t vocaliIniziali = _pext_u64(vocaliQui, inizi) << std::uint64_t{aperta} |
                                             std::uint64_t{aperta && isVocale(prima)};
        const auto vocaleAllaFine = static_cast<M>(_pdep_u64(vocaliIniziali, fini));
        const __m512i chiusura = U::fondi(vocaleAllaFine, allaFine, U::uno(suffissoVocale[0]));

        // The state for the next units, with no branch on the text (an open word at the end
        // is a coin toss): the last end, and the open word's first letter if it began here.
        const std::size_t ultima = N - 1 - std::min<std::size_t>(std::countl_zero(fini), N - 1);
        ultimaFine = fini != 0 ? base + ultima : ultimaFine;
        const bool apertaDopo = (lettere >> (m - 1)) & 1u;
        const C ultimoInizio =
            p[base + N - 1 - std::min<std::size_t>(std::countl_zero(inizi), N - 1)];
        prima = apertaDopo && inizi != 0 ? ultimoInizio : prima;
        aperta = apertaDopo;

        const M tenute = valide & static_cast<M>(~consonanti);
        for (std::size_t q = 0; q * passo < m; ++q) {
            const auto parte = [q](M bit) {
                return static_cast<std::uint64_t>((bit >> (q * passo)) & unPasso);
            };
            const std::uint64_t slot = _pdep_u64(parte(fini), ogniQuattro) * 5 |
                                       _pdep_u64(parte(vocaleAllaFine), ogniQuattro) << 1 |
                                       _pdep_u64(parte(tenute), ogniQuattro) << 3;
            const __m512i sparse = U::permuta2(u, indiciSlot<T, N>[q].carica(),
                                               static_cast<M>(~slotCostanti), chiusura);
            _mm512_storeu_si512(w, U::comprimi(static_cast<M>(slot), sparse));
            w += std::popcount(slot);
        }
    }
    stato.inParola = aperta;
    stato.iniziale = prima;
    if (ultimaFine != n)
        stato.separatore = p[ultimaFine];
    const auto scritti = static_cast<std::size_t>(w - vicino.data());
    std::memcpy(uscita, vicino.data(), scritti * sizeof(C));
    return scritti;
}

template <typename U>
void mappeBlocco(const typename U::C* p, std::size_t n, std::uint64_t* mappe) {
    using M = typename U::Maschera;
    for (std::size_t k = 0; k < n; k += 64) {
        std::uint64_t mappa = 0;
        for (std::size_t j = 0; j < 64 && k + j < n; j += U::N) {
            const std::size_t m = std::min(U::N, n - k - j);
            const M valide = m == U::N ? static_cast<M>(~M{0}) : static_cast<M>((M{1} << m) - 1);
            mappa |= std::uint64_t{U::lettere(U::carica(valide, p + k + j))} << j;
        }
        *mappe++ = mappa;
    }
}

} // namespace

// Decoding on the AVX2 decoder, which every CPU with this path runs; over portable intrinsics,
// which any CPU runs, on the decoder's own loop.
#if defined(ZIRBOLESE_AVX512_NATIVO)
constexpr FunzioneDecodifica decodifica = &decodificaOttoAvx2;
#else
constexpr FunzioneDecodifica decodifica = nullptr;
#endif

const Funzioni funzioniAvx512{&scandisciBlocco<Byte>, &scandisciBlocco<Sedici>, &mappeBlocco<Byte>,
                              &mappeBlocco<Sedici>, decodifica};

} // namespace zirbolese::detail

#if defined(ZIRBOLESE_AVX512_NATIVO)
ZIRBOLESE_ISTRUZIONI_FINE
#endif

#else

namespace zirbolese::detail {
const Funzioni funzioniAvx512{nullptr, nullptr, nullptr, nullptr, nullptr};
} // namespace zirbolese::detail

#endif
