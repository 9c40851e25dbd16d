// The rules of Zirbolese, the word game:
//  - a word that begins with a vowel stays as it is and gets "sta" at its end;
//  - a word that begins with a consonant has that letter moved to its end and gets "a".
// A word is a maximal run of the 52 ASCII letters; every other code unit is copied unchanged.
//
// Everything here works on code units (char16_t for Qt's strings, char for UTF-8 bytes):
// letters are ASCII, so a UTF-16 surrogate or a UTF-8 multi-byte sequence is never a letter
// and passes through untouched in either encoding.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zirbolese {

template <typename C>
concept CodeUnit = std::same_as<C, char> || std::same_as<C, char8_t> || std::same_as<C, char16_t> ||
    std::same_as<C, char32_t>;

// Where translated text goes: std::basic_string fits, and so does a buffered stream writer.
template <typename S, typename C>
concept Sink = requires(S& s, const C* p, std::size_t n, C c) {
    s.append(p, n);
    s.push_back(c);
};

inline constexpr std::string_view vocali = "AEIOUaeiou";
inline constexpr std::string_view suffissoVocale = "sta";
inline constexpr char suffissoConsonante = 'a';

template <CodeUnit C> constexpr auto codice(C c) noexcept {
    // Unsigned, so that UTF-8 bytes from 0x80 up can never look like ASCII.
    return static_cast<std::make_unsigned_t<C>>(c);
}

template <CodeUnit C> constexpr bool isLettera(C c) noexcept {
    // Setting bit 0x20 folds 'A'-'Z' onto 'a'-'z' and maps no other code into that range.
    return ((codice(c) | 0x20u) - 'a') < 26u;
}

namespace detail {
// One lookup instead of a search of the vowel list: this test runs once per word.
inline constexpr auto tabellaVocali = [] {
    std::array<bool, 128> tabella{};
    for (const char v : vocali)
        tabella[static_cast<unsigned char>(v)] = true;
    return tabella;
}();
} // namespace detail

namespace detail {
// The vowels as bits of a letter's place in the alphabet, for capitals and small letters alike.
inline constexpr std::uint32_t bitVocali = [] {
    std::uint32_t bit = 0;
    for (const char v : vocali)
        bit |= std::uint32_t{1} << ((codice(v) | 0x20u) - 'a');
    return bit;
}();
} // namespace detail

template <CodeUnit C> constexpr bool isVocale(C c) noexcept {
    return codice(c) < detail::tabellaVocali.size() && detail::tabellaVocali[codice(c)];
}

namespace detail {

template <CodeUnit C, Sink<C> S> void appendAscii(S& out, std::string_view ascii) {
    for (const char c : ascii)
        out.push_back(static_cast<C>(c));
}

// A word is written in two halves around its body (all letters after the first), so that a
// word can be emitted while it is still being read, however long it is.
template <CodeUnit C, Sink<C> S> void apriParola(C iniziale, S& out) {
    if (isVocale(iniziale))
        out.push_back(iniziale);
}

template <CodeUnit C, Sink<C> S> void chiudiParola(C iniziale, S& out) {
    if (isVocale(iniziale)) {
        appendAscii<C>(out, suffissoVocale);
    } else {
        out.push_back(iniziale);
        out.push_back(static_cast<C>(suffissoConsonante));
    }
}

} // namespace detail

// Appends the translation of `parola`, then `separatore`, the character that ended it.
// An empty word appends nothing at all, not even the separator.
template <CodeUnit C, Sink<C> S>
void traduciParola(std::basic_string_view<C> parola, C separatore, S& risultato) {
    if (parola.empty())
        return;
    const C iniziale = parola.front();
    detail::apriParola(iniziale, risultato);
    risultato.append(parola.data() + 1, parola.size() - 1);
    detail::chiudiParola(iniziale, risultato);
    risultato.push_back(separatore);
}

// Translates text that arrives in pieces: a word may run across any number of pieces, and
// nothing but the state of the open word (its first letter) is kept between them.
template <CodeUnit C> class Scansione {
public:
    template <Sink<C> S> void scandisci(std::basic_string_view<C> pezzo, S& risultato) {
        // Text is translated a block at a time into a small buffer that stays in cache, and
        // each block reaches the sink in one append: appending word by word to a growing
        // string costs several times more than the scan itself.
        std::array<C, bloccoUscita + margine> blocco;
        while (!pezzo.empty()) {
            const std::size_t n = std::min(pezzo.size(), bloccoIngresso);
            Scrittore scrittore{blocco.data()};
            scandisciBlocco(pezzo.substr(0, n), scrittore);
            risultato.append(blocco.data(), static_cast<std::size_t>(scrittore.w - blocco.data()));
            pezzo.remove_prefix(n);
        }
    }

    // Ends a word left open by the last piece, as the end of a stream does: no separator.
    template <Sink<C> S> void chiudi(S& risultato) {
        if (!inParola)
            return;
        detail::chiudiParola(iniziale, risultato);
        inParola = false;
    }

    bool parolaAperta() const noexcept { return inParola; }
    // The character that ended the last word; the character of code 0 before any word ended.
    C ultimoSeparatore() const noexcept { return separatore; }

private:
    // Runs of up to this many units are copied with one fixed-size move, which the compiler
    // inlines; the block keeps that much room past its end for the bytes moved beyond a run.
    static constexpr std::size_t corta = 16;
    static constexpr std::size_t margine = corta;

    // Writes at a raw position in the block, which is sized so that it can never overflow.
    struct Scrittore {
        C* w;
        void push_back(C c) { *w++ = c; }
        // A word's first letter decides how it opens and closes. On prose that is a coin toss
        // for every word, which a branch mispredicts half the time: these choose by
        // arithmetic and masks instead, writing a unit or two that the next write covers.
        void apri(C iniziale) {
            *w = iniziale;
            w += vocale(iniziale);
        }
        void chiudi(C iniziale, C separatore) {
            const std::size_t v = vocale(iniziale);
            const unsigned tutti = 0u - static_cast<unsigned>(v); // all ones after a vowel
            const auto scegli = [tutti](char seVocale, C altrimenti) {
                return static_cast<C>((codice(seVocale) & tutti) | (codice(altrimenti) & ~tutti));
            };
            w[0] = scegli(suffissoVocale[0], iniziale);
            w[1] = scegli(suffissoVocale[1], C(suffissoConsonante));
            w[2] = C(suffissoVocale[2]);
            w[2 + v] = separatore;
            w += 3 + v;
        }
        // 1 for a vowel, 0 for a consonant; `lettera` must be a letter, whose place in the
        // alphabet then picks its bit with no test that could become a branch.
        static std::size_t vocale(C lettera) {
            return (detail::bitVocali >> ((codice(lettera) | 0x20u) - 'a')) & 1u;
        }
        void append(const C* p, std::size_t n) { w = std::copy_n(p, n, w); }
        // Copies a run that starts at `p`, knowing that the input is readable up to `limite`.
        void copia(const C* p, std::size_t n, const C* limite) {
            if (n <= corta && static_cast<std::size_t>(limite - p) >= corta)
                std::copy_n(p, corta, w);
            else
                std::copy_n(p, n, w);
            w += n;
        }
    };

    // A block of n input units ends at most (n + 1) / 2 + 1 words (one may have begun in an
    // earlier block), and each adds at most three units ("sta"): the input block is the
    // largest whose worst case fits the output block.
    static constexpr std::size_t bloccoUscita = 4096;
    static constexpr std::size_t bloccoIngresso = (bloccoUscita - 6) * 2 / 5;
    static_assert(bloccoIngresso + 3 * ((bloccoIngresso + 1) / 2 + 1) <= bloccoUscita);

    // The letters among the n <= 64 units at p, one bit each, bit k for p[k]. The units are
    // first tested side by side into bytes, in a loop that the compiler turns into vector
    // compares, and each 8 bytes are then gathered into 8 bits by one multiplication.
    static std::uint64_t mappaLettere(const C* p, std::size_t n) {
#if defined(__SSE2__)
        // Bytes have a faster way in x86-64's baseline instructions, which the loops below do
        // not compile into: 16 tests at once, and their 16 bits gathered by one pmovmskb.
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

#if defined(__SSE2__)
    // isLettera on 64 bytes: (c | 0x20) - 'a' < 26 as unsigned bytes; SSE2 compares only
    // signed bytes, so both sides of the compare have their top bit flipped.
    static std::uint64_t mappaByte64(const C* p) {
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

    // Finds the runs of letters and of other units through a bit map of each 64 units, and
    // copies each run whole: on prose, a loop that tests and copies unit by unit spends most
    // of its time on branches mispredicted wherever a word starts or ends.
    void scandisciBlocco(std::basic_string_view<C> pezzo, Scrittore& risultato) {
        const C* const limite = pezzo.data() + pezzo.size();
        for (const C* base = pezzo.data(); base != limite;) {
            const std::size_t n =
                std::min<std::size_t>(64, static_cast<std::size_t>(limite - base));
            const std::uint64_t lettere = mappaLettere(base, n);
            const std::uint64_t finestra =
                n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
            // Bit k where unit k is not of the kind of unit k - 1 (for k = 0, of the state
            // left by the last window): the first unit of each run. Clearing these bits one
            // by one keeps short the chain of steps that each wait for the last: one step per
            // run, where finding a run's end from its start took a shift, a scan and an add.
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
    }

    bool inParola = false;
    C iniziale{};
    C separatore{};
};

// Room for the translation of n units of prose: translation only grows text, and a quarter
// more is enough for ordinary words.
constexpr std::size_t spazioStimato(std::size_t n) noexcept {
    return n + n / 4 + 2;
}

// Appends the whole result text for an input text: one space, the input with every word
// translated, and one more space (the space appended to the working text, which ends the
// last word). The input may come in consecutive pieces: `pezzi(leggi)` calls `leggi` on
// each piece in turn, so a caller can translate a text that it holds in parts without
// copying it into one.
template <CodeUnit C, Sink<C> S, typename Pezzi>
void trovaParoleAPezzi(Pezzi&& pezzi, S& risultato) {
    static constexpr C spazio = C(' ');
    risultato.push_back(spazio);
    Scansione<C> scansione;
    pezzi([&](std::basic_string_view<C> pezzo) { scansione.scandisci(pezzo, risultato); });
    scansione.scandisci(std::basic_string_view<C>(&spazio, 1), risultato);
}

template <CodeUnit C, Sink<C> S> void trovaParole(std::basic_string_view<C> testo, S& risultato) {
    trovaParoleAPezzi<C>([testo](auto&& leggi) { leggi(testo); }, risultato);
}

template <CodeUnit C> std::basic_string<C> trovaParole(std::basic_string_view<C> testo) {
    std::basic_string<C> risultato;
    risultato.reserve(spazioStimato(testo.size()));
    trovaParole(testo, risultato);
    return risultato;
}

extern template void trovaParole<char, std::string>(std::string_view, std::string&);
extern template void trovaParole<char16_t, std::u16string>(std::u16string_view, std::u16string&);

} // namespace zirbolese
