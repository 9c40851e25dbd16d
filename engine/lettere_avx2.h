// The letter and vowel tests of 32 bytes, for the AVX2 scanner and decoder. Private to the
// engine; each file includes it inside its own AVX2 functions (insieme_istruzioni.h), after
// <immintrin.h>, and gets a copy of its own in an unnamed namespace.
#pragma once

#include "zirbolese/regole.h"

#include <array>
#include <cstdint>

namespace zirbolese::detail {
namespace {

inline __m256i uno8(std::uint8_t c) {
    return _mm256_set1_epi8(static_cast<char>(c));
}

// The 32 bytes from p, of any alignment.
template <typename C> inline __m256i carica(const C* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// The top bit of each of 32 bytes, as 32 bits.
inline std::uint32_t maschera(__m256i byte) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(byte));
}

// All ones in each byte that is a letter: (u | 0x20) - 'a' below 26, an unsigned compare made
// of min and equality, as AVX2 has no unsigned compare.
inline __m256i lettere8(__m256i u) {
    const __m256i x = _mm256_sub_epi8(_mm256_or_si256(u, uno8(0x20)), uno8('a'));
    return _mm256_cmpeq_epi8(_mm256_min_epu8(x, uno8(25)), x);
}

inline __m256i lettere16(__m256i u) {
    const __m256i x =
        _mm256_sub_epi16(_mm256_or_si256(u, _mm256_set1_epi16(0x20)), _mm256_set1_epi16('a'));
    return _mm256_cmpeq_epi16(_mm256_min_epu16(x, _mm256_set1_epi16(25)), x);
}

// Bit 1 << (h & 7) of the first table at l where h and l are a small vowel's high and low
// nibbles: a letter's code | 0x20 is a vowel's where the two tables' entries at its two
// nibbles share a bit.
struct Nibble {
    std::array<std::uint8_t, 16> basso, alto;
};
constexpr Nibble nibbleVocali = [] {
    Nibble t{};
    for (const char v : vocali) {
        const auto f = static_cast<std::uint8_t>(v | 0x20);
        t.basso[f & 15] |= static_cast<std::uint8_t>(1u << ((f >> 4) & 7));
        t.alto[f >> 4] = static_cast<std::uint8_t>(1u << ((f >> 4) & 7));
    }
    return t;
}();

inline __m256i tavola(const std::array<std::uint8_t, 16>& t) {
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t.data())));
}

// All ones in each byte that is no vowel; of a letter, a consonant.
inline __m256i nonVocali(__m256i u) {
    const __m256i f = _mm256_or_si256(u, uno8(0x20));
    return _mm256_cmpeq_epi8(
        _mm256_and_si256(_mm256_shuffle_epi8(tavola(nibbleVocali.basso), f),
                         _mm256_shuffle_epi8(tavola(nibbleVocali.alto),
                                             _mm256_and_si256(_mm256_srli_epi16(f, 4), uno8(15)))),
        _mm256_setzero_si256());
}

} // namespace
} // namespace zirbolese::detail
