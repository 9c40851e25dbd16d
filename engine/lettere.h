// The letters among 64 units, as the bits of one word: what the scanner and the decoder both
// find their runs with. Private to the engine, and in an unnamed namespace: each path's file
// compiles its own copy for its own instruction set.
#pragma once

#include "zirbolese/regole.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace zirbolese::detail {
namespace {

// The letters among the n <= 64 units at p, one bit each, bit k for p[k]. The units are first
// tested side by side into bytes, in a loop that the compiler turns into vector compares of the
// units' own width in any instruction set, and each 8 bytes are then gathered into 8 bits by
// one multiplication. (SSE2's byte mask instruction, written by hand, gains little, on the byte
// path only: not worth code for one instruction set.)
template <typename C>
[[gnu::always_inline]] inline std::uint64_t mappaLettere(const C* p, std::size_t n) {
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

// The letter maps of a whole block, for the decoder: M::lettere(p, n), a path's letters among
// n <= 64 units as bits, for each 64 units.
template <typename M, typename C>
void mappeBlocco(const C* p, std::size_t n, std::uint64_t* mappe) {
    for (std::size_t k = 0; k < n; k += 64)
        *mappe++ = M::lettere(p + k, std::min<std::size_t>(64, n - k));
}

} // namespace
} // namespace zirbolese::detail
