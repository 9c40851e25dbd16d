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
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace zirbolese {

template <typename C>
concept CodeUnit = std::same_as<C, char> || std::same_as<C, char8_t> ||
                   std::same_as<C, char16_t> || std::same_as<C, char32_t>;

// Where translated text goes: std::basic_string fits, and so does a buffered stream writer.
template <typename S, typename C>
concept Sink = requires(S& s, const C* p, std::size_t n, C c) {
    s.append(p, n);
    s.push_back(c);
};

inline constexpr std::string_view vocali = "AEIOUaeiou";
inline constexpr std::string_view suffissoVocale = "sta";
inline constexpr char suffissoConsonante = 'a';

template <CodeUnit C>
constexpr auto codice(C c) noexcept
{
    // Unsigned, so that UTF-8 bytes from 0x80 up can never look like ASCII.
    return static_cast<std::make_unsigned_t<C>>(c);
}

template <CodeUnit C>
constexpr bool isLettera(C c) noexcept
{
    // Setting bit 0x20 folds 'A'-'Z' onto 'a'-'z' and maps no other code into that range.
    return ((codice(c) | 0x20u) - 'a') < 26u;
}

template <CodeUnit C>
constexpr bool isVocale(C c) noexcept
{
    return codice(c) < 0x80u && vocali.find(static_cast<char>(c)) != std::string_view::npos;
}

namespace detail {

template <CodeUnit C, Sink<C> S>
void appendAscii(S& out, std::string_view ascii)
{
    for (const char c : ascii)
        out.push_back(static_cast<C>(c));
}

// A word is written in two halves around its body (all letters after the first), so that a
// word can be emitted while it is still being read, however long it is.
template <CodeUnit C, Sink<C> S>
void apriParola(C iniziale, S& out)
{
    if (isVocale(iniziale))
        out.push_back(iniziale);
}

template <CodeUnit C, Sink<C> S>
void chiudiParola(C iniziale, S& out)
{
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
void traduciParola(std::basic_string_view<C> parola, C separatore, S& risultato)
{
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
template <CodeUnit C>
class Scansione {
public:
    template <Sink<C> S>
    void scandisci(std::basic_string_view<C> pezzo, S& risultato)
    {
        const C* p = pezzo.data();
        const C* const fine = p + pezzo.size();
        while (p != fine) {
            if (inParola) {
                const C* const q = std::find_if_not(p, fine, isLettera<C>);
                risultato.append(p, static_cast<std::size_t>(q - p));
                if (q == fine)
                    return;
                separatore = *q;
                detail::chiudiParola(iniziale, risultato);
                risultato.push_back(separatore);
                inParola = false;
                p = q + 1;
            } else {
                const C* const q = std::find_if(p, fine, isLettera<C>);
                risultato.append(p, static_cast<std::size_t>(q - p));
                if (q == fine)
                    return;
                iniziale = *q;
                detail::apriParola(iniziale, risultato);
                inParola = true;
                p = q + 1;
            }
        }
    }

    // Ends a word left open by the last piece, as the end of a stream does: no separator.
    template <Sink<C> S>
    void chiudi(S& risultato)
    {
        if (!inParola)
            return;
        detail::chiudiParola(iniziale, risultato);
        inParola = false;
    }

    bool parolaAperta() const noexcept { return inParola; }
    // The character that ended the last word; the character of code 0 before any word ended.
    C ultimoSeparatore() const noexcept { return separatore; }

private:
    bool inParola = false;
    C iniziale{};
    C separatore{};
};

// The whole result text for an input text: one space, the input with every word translated,
// and one more space (the space appended to the working text, which ends the last word).
template <CodeUnit C>
std::basic_string<C> trovaParole(std::basic_string_view<C> testo)
{
    static constexpr C spazio = C(' ');
    std::basic_string<C> risultato;
    // Translation only grows text; reserving half again avoids most reallocations on prose.
    risultato.reserve(testo.size() + testo.size() / 2 + 2);
    risultato.push_back(spazio);
    Scansione<C> scansione;
    scansione.scandisci(testo, risultato);
    scansione.scandisci(std::basic_string_view<C>(&spazio, 1), risultato);
    return risultato;
}

extern template std::string trovaParole<char>(std::string_view);
extern template std::u16string trovaParole<char16_t>(std::u16string_view);

} // namespace zirbolese
