// The rules of Zirbolese, the word game, stated once for the scanner, the decoder and every
// face of the program:
//  - a word is a maximal run of the 52 ASCII letters; every other code unit is copied unchanged;
//  - a word that begins with a vowel stays as it is and gets "sta" at its end;
//  - a word that begins with a consonant has that letter moved to its end and gets "a".
//
// Everything here works on code units (char16_t for Qt's strings, char for UTF-8 bytes):
// letters are ASCII, so a UTF-16 surrogate or a UTF-8 multi-byte sequence is never a letter
// and passes through untouched in either encoding.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace zirbolese {

template <typename C>
concept CodeUnit = std::is_same_v<C, char> || std::is_same_v<C, char8_t> ||
    std::is_same_v<C, char16_t> || std::is_same_v<C, char32_t>;

inline constexpr std::string_view vocali = "AEIOUaeiou";
inline constexpr std::string_view suffissoVocale = "sta";
inline constexpr char suffissoConsonante = 'a';

template <CodeUnit C> constexpr auto codice(C c) noexcept {
    // Unsigned, so that UTF-8 bytes from 0x80 up can never look like ASCII.
    return static_cast<std::make_unsigned_t<C>>(c);
}

// A letter's place in the alphabet, 0 to 25, for capitals and small letters alike: setting bit
// 0x20 folds 'A'-'Z' onto 'a'-'z' and maps no other code into that range.
template <CodeUnit C> constexpr std::uint32_t posizione(C c) noexcept {
    return (static_cast<std::uint32_t>(codice(c)) | 0x20u) - 'a';
}

template <CodeUnit C> constexpr bool isLettera(C c) noexcept {
    // The same test in the unit's own width, so that a loop of tests becomes vector compares of
    // that width: widened to 32 bits, UTF-16 took four times the vector steps.
    using U = std::make_unsigned_t<C>;
    return static_cast<U>(static_cast<U>(codice(c) | U{0x20}) - U{'a'}) < U{26};
}

namespace detail {
// The vowels as bits of their places in the alphabet.
inline constexpr std::uint32_t bitVocali = [] {
    std::uint32_t bit = 0;
    for (const char v : vocali)
        bit |= std::uint32_t{1} << posizione(v);
    return bit;
}();
} // namespace detail

// 1 for a vowel, 0 for a consonant. `lettera` must be a letter: its place then picks its bit
// with no test that could become a branch, which matters where every word asks.
template <CodeUnit C> constexpr std::size_t vocaleDellaLettera(C lettera) noexcept {
    return (detail::bitVocali >> posizione(lettera)) & 1u;
}

template <CodeUnit C> constexpr bool isVocale(C c) noexcept {
    return isLettera(c) && vocaleDellaLettera(c) != 0;
}

// A word is written in two halves around its body (all its letters after the first), so that
// a word can be written while it is still being read, however long it is. The first letter
// alone decides both halves.

// The opening: a word that begins with a vowel starts with that vowel, written before the
// body; a word that begins with a consonant starts with its body. The length of the opening,
// 1 or 0 units, both of them `iniziale`.
template <CodeUnit C> constexpr std::size_t lunghezzaApertura(C iniziale) noexcept {
    return vocaleDellaLettera(iniziale);
}

// The closing, after the body: "sta" after a vowel, the consonant and "a" after a consonant.
template <CodeUnit C> struct Chiusura {
    std::array<C, 3> unita; // the first `lunghezza` are the closing
    std::size_t lunghezza;
};

template <CodeUnit C> constexpr Chiusura<C> chiusura(C iniziale) noexcept {
    if (vocaleDellaLettera(iniziale))
        return {{C(suffissoVocale[0]), C(suffissoVocale[1]), C(suffissoVocale[2])}, 3};
    return {{iniziale, C(suffissoConsonante), C{}}, 2};
}

static_assert(suffissoVocale.size() == 3, "a closing holds at most three units");

} // namespace zirbolese
