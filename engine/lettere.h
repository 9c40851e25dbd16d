// The letters among 64 units, as the bits of one word: what the scanner and the decoder both
// find their runs with. Private to the engine.
#pragma once

#include "zirbolese/regole.h"

#include <array>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zirbolese::detail {

#if defined(__SSE2__)
// isLettera on 64 bytes: (c | 0x20) - 'a' < 26 as unsigned bytes; SSE2 compares only signed
// bytes, so both sides of the compare have their top bit flipped.
inline std::uint64_t mappaByte64(const char* p) {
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

} // namespace zirbolese::detail
