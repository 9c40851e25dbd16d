/*
 * Judges one input's results, gathered by the fuzz target in an Esiti, against a second, plain
 * implementation of the translation rules. giudica builds the expected text with traduzione, then
 * compares the whole, streamed and single-word results with it. Length and non-letters are also
 * checked by separate counts, so a slip in traduzione itself can show up. The first mismatch
 * prints its reason and aborts, which libFuzzer records as a crash.
 */
#include "regole.h"

#include <cstdio>
#include <cstdlib>

namespace regole {
namespace {

// Compares the whole unit, made unsigned: the UTF-16 unit 0x0141 is not taken for 'A' (0x41), and
// a byte above 0x7F stays positive.
template <typename C> bool vocale(C c) {
    switch (static_cast<std::make_unsigned_t<C>>(c)) {
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
        return true;
    default:
        return false;
    }
}

// The whole result: a space, each word translated and all else as it is, a space.
template <typename C> std::basic_string<C> traduzione(std::basic_string_view<C> t) {
    std::basic_string<C> out;
    // Only spares regrowth: one-letter vowel words between single separators grow the text most,
    // to about 2.5 times its size.
    out.reserve(3 * t.size() + 2);
    out.push_back(C(' '));
    std::size_t i = 0;
    while (i < t.size()) {
        std::size_t j = i;
        const bool parola = lettera(t[i]);
        // Takes a maximal run of letters or of non-letters. t[i] matches itself, so j ends past i
        // and the outer loop advances. "ciao!" gives the runs "ciao" and "!", and the result "
        // iaoca! ".
        while (j < t.size() && lettera(t[j]) == parola)
            ++j;
        if (!parola) {
            out.append(t.substr(i, j - i));
        } else if (vocale(t[i])) {
            out.append(t.substr(i, j - i));
            out.append({C('s'), C('t'), C('a')});
        } else {
            out.append(t.substr(i + 1, j - i - 1));
            out.append({t[i], C('a')});
        }
        i = j;
    }
    out.push_back(C(' '));
    return out;
}

// Whether a and b hold the same non-letters in the same order.
template <typename C>
bool stesseNonLettere(std::basic_string_view<C> a, std::basic_string_view<C> b) {
    std::size_t i = 0, j = 0;
    for (;; ++i, ++j) {
        while (i < a.size() && lettera(a[i]))
            ++i;
        while (j < b.size() && lettera(b[j]))
            ++j;
        // Both must run out together: a non-letter left over on either side is one lost or added.
        if (i == a.size() || j == b.size())
            return i == a.size() && j == b.size();
        if (a[i] != b[j])
            return false;
    }
}

// How much longer than t its translation is: 2 for the framing spaces, plus 3 for each word
// that begins with a vowel and 1 for each other word.
template <typename C> std::size_t crescita(std::basic_string_view<C> t) {
    // Counts word starts in the input alone: "ciao amo" gives 2 + 1 + 3 = 6, so 8 units become 14.
    std::size_t n = 2;
    for (std::size_t i = 0; i < t.size(); ++i)
        if (lettera(t[i]) && (i == 0 || !lettera(t[i - 1])))
            n += vocale(t[i]) ? 3 : 1;
    return n;
}

[[noreturn]] void fallito(const char* codifica, const char* cosa) {
    std::fprintf(stderr, "%s: %s\n", codifica, cosa);
    std::abort();
}

} // namespace

template <typename C>
void giudica(const char* codifica, std::basic_string_view<C> t, const Esiti<C>& esiti) {
    const auto controlla = [codifica](bool giusto, const char* cosa) {
        if (!giusto)
            fallito(codifica, cosa);
    };
    const std::basic_string<C> atteso = traduzione(t);
    controlla(esiti.tutto == atteso, "trovaParole differs from the rules");
    controlla(esiti.tutto.size() == t.size() + crescita(t), "the length grew by a wrong amount");
    const std::basic_string_view<C> tutto = esiti.tutto;
    controlla(tutto.size() >= 2 && tutto.front() == C(' ') && tutto.back() == C(' ') &&
                  stesseNonLettere(tutto.substr(1, tutto.size() - 2), t),
              "non-letters lost, added or moved");

    // A stream has no framing spaces, and its last word ends with the stream.
    controlla(esiti.aPezzi == std::basic_string_view<C>(atteso).substr(1, atteso.size() - 2),
              "the scan in pieces differs from the rules");
    controlla(esiti.apertaAllaFine == (!t.empty() && lettera(t.back())),
              "a word is open at the end exactly when the text ends in a letter");
    controlla(!esiti.apertaDopoChiudi, "chiudi leaves a word open");
    C separatore{};
    for (std::size_t i = 1; i < t.size(); ++i)
        if (lettera(t[i - 1]) && !lettera(t[i]))
            separatore = t[i];
    controlla(esiti.ultimoSeparatore == separatore, "wrong last separator");

    std::size_t fine = 0;
    while (fine < t.size() && lettera(t[fine]))
        ++fine;
    std::basic_string<C> parola(1, C('<'));
    if (fine > 0) {
        const std::basic_string<C> m = traduzione(t.substr(0, fine));
        parola.append(m, 1, m.size() - 2);
        parola.push_back(esiti.dopoParola);
    }
    controlla(esiti.parola == parola, "traduciParola differs from the rules");
}

template void giudica<char>(const char*, std::string_view, const Esiti<char>&);
template void giudica<char16_t>(const char*, std::u16string_view, const Esiti<char16_t>&);

} // namespace regole
