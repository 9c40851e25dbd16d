// The intrinsics of the engine's AVX-512 path for any CPU, so that the tests run its kernel on
// machines without AVX-512: SIMDe's portable implementations under the intrinsics' own names,
// and stand-ins, lane by lane, for the few that Debian's SIMDe (0.7.4) lacks: the masked
// compress, expand and load of 8- and 16-bit lanes, the unsigned 16-bit compare, and BMI2's
// bit deposit and extract. The engine's build reads this header in place of <immintrin.h>
// where ZIRBOLESE_INTRINSECHE names it.
#pragma once

#define SIMDE_ENABLE_NATIVE_ALIASES
#include <simde/x86/avx512.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace intrinseche {

template <typename T> using Corsie = std::array<T, 64 / sizeof(T)>;

template <typename T> Corsie<T> corsie(simde__m512i v) {
    Corsie<T> c;
    std::memcpy(c.data(), &v, sizeof v);
    return c;
}

template <typename T> simde__m512i vettore(const Corsie<T>& c) {
    simde__m512i v;
    std::memcpy(&v, c.data(), sizeof v);
    return v;
}

// The lanes of a whose bit of k is set, in order, from lane 0 up; zeros after them.
template <typename T> simde__m512i comprimi(std::uint64_t k, simde__m512i a) {
    const Corsie<T> x = corsie<T>(a);
    Corsie<T> r{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        if ((k >> i) & 1)
            r[n++] = x[i];
    return vettore<T>(r);
}

// The lanes of a from lane 0 up, in order, into the lanes whose bit of k is set; zeros elsewhere.
template <typename T> simde__m512i espandi(std::uint64_t k, simde__m512i a) {
    const Corsie<T> x = corsie<T>(a);
    Corsie<T> r{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < r.size(); ++i)
        if ((k >> i) & 1)
            r[i] = x[n++];
    return vettore<T>(r);
}

// Reads only the lanes whose bit of k is set, as the instruction does: the others may lie past
// the end of readable memory.
template <typename T> simde__m512i caricaMascherato(std::uint64_t k, const void* p) {
    Corsie<T> r{};
    for (std::size_t i = 0; i < r.size(); ++i)
        if ((k >> i) & 1)
            std::memcpy(&r[i], static_cast<const unsigned char*>(p) + i * sizeof(T), sizeof(T));
    return vettore<T>(r);
}

} // namespace intrinseche

inline simde__m512i _mm512_maskz_compress_epi8(std::uint64_t k, simde__m512i a) {
    return intrinseche::comprimi<std::uint8_t>(k, a);
}
inline simde__m512i _mm512_maskz_compress_epi16(std::uint32_t k, simde__m512i a) {
    return intrinseche::comprimi<std::uint16_t>(k, a);
}
inline simde__m512i _mm512_maskz_expand_epi8(std::uint64_t k, simde__m512i a) {
    return intrinseche::espandi<std::uint8_t>(k, a);
}
inline simde__m512i _mm512_maskz_expand_epi16(std::uint32_t k, simde__m512i a) {
    return intrinseche::espandi<std::uint16_t>(k, a);
}
inline simde__m512i _mm512_maskz_loadu_epi8(std::uint64_t k, const void* p) {
    return intrinseche::caricaMascherato<std::uint8_t>(k, p);
}
inline simde__m512i _mm512_maskz_loadu_epi16(std::uint32_t k, const void* p) {
    return intrinseche::caricaMascherato<std::uint16_t>(k, p);
}

inline std::uint32_t _mm512_cmplt_epu16_mask(simde__m512i a, simde__m512i b) {
    const auto x = intrinseche::corsie<std::uint16_t>(a);
    const auto y = intrinseche::corsie<std::uint16_t>(b);
    std::uint32_t k = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        k |= std::uint32_t{x[i] < y[i]} << i;
    return k;
}

// The bits of a at the set bits of m, packed from bit 0 up.
inline std::uint64_t _pext_u64(std::uint64_t a, std::uint64_t m) {
    std::uint64_t r = 0;
    for (std::uint64_t bit = 1; m != 0; m &= m - 1, bit <<= 1)
        if (a & m & -m)
            r |= bit;
    return r;
}

// The low bits of a, from bit 0 up, at the set bits of m.
inline std::uint64_t _pdep_u64(std::uint64_t a, std::uint64_t m) {
    std::uint64_t r = 0;
    for (std::uint64_t bit = 1; m != 0; m &= m - 1, bit <<= 1)
        if (a & bit)
            r |= m & -m;
    return r;
}
