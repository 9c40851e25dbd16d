// The AVX2 path: the portable loop of a word per step (scansione_comune.h) with the letters of
// 64 units found by AVX2 compares and byte masks, and runs copied in moves of 32 bytes.
#include "percorsi.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#include "regione.h"

#include <immintrin.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

ZIRBOLESE_REGIONE_INIZIO("avx2,bmi,bmi2,popcnt,lzcnt")

#include "lettere.h"
#include "scansione_comune.h"

namespace zirbolese::detail {

namespace {

// All ones in each byte (or 16-bit unit) that is a letter: (u | 0x20) - 'a' below 26, an
// unsigned compare made of min and equality, as AVX2 has no unsigned compare.
inline __m256i lettere8(__m256i u) {
    const __m256i x =
        _mm256_sub_epi8(_mm256_or_si256(u, _mm256_set1_epi8(0x20)), _mm256_set1_epi8('a'));
    return _mm256_cmpeq_epi8(_mm256_min_epu8(x, _mm256_set1_epi8(25)), x);
}

inline __m256i lettere16(__m256i u) {
    const __m256i x =
        _mm256_sub_epi16(_mm256_or_si256(u, _mm256_set1_epi16(0x20)), _mm256_set1_epi16('a'));
    return _mm256_cmpeq_epi16(_mm256_min_epu16(x, _mm256_set1_epi16(25)), x);
}

inline std::uint32_t maschera(__m256i byte) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(byte));
}

// The letters of 32 units of UTF-16 as 32 bits: two compares of 16 units packed to bytes
// (the pack works within each 128-bit half, which the permutation puts back in order).
inline std::uint32_t lettere32(const char16_t* p) {
    const __m256i a = lettere16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)));
    const __m256i b = lettere16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 16)));
    return maschera(_mm256_permute4x64_epi64(_mm256_packs_epi16(a, b), 0xD8));
}

struct Avx2 {
    static constexpr std::size_t byteMossa = 32;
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

const Funzioni funzioniAvx2{&scandisciBlocco<Avx2, char>, &scandisciBlocco<Avx2, char16_t>,
                            &mappeBlocco<Avx2, char>, &mappeBlocco<Avx2, char16_t>};

} // namespace zirbolese::detail

ZIRBOLESE_REGIONE_FINE

#else

namespace zirbolese::detail {
const Funzioni funzioniAvx2{nullptr, nullptr, nullptr, nullptr};
} // namespace zirbolese::detail

#endif
