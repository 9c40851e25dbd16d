#include "zirbolese/decifratore.h"

#include <bit>
#include <cstring>

namespace zirbolese {

bool sceglieConsonante(Dizionario* dizionario, std::string_view origineVocale,
                       std::string_view origineConsonante) {
    return dizionario != nullptr && origineConsonante.size() <= origineMassima &&
           dizionario->conosce(origineConsonante) && !dizionario->conosce(origineVocale);
}

namespace detail {

namespace {

template <CodeUnit C> bool finisceCon(std::basic_string_view<C> parola, std::string_view fine) {
    if (parola.size() < fine.size())
        return false;
    for (std::size_t k = 0; k < fine.size(); ++k)
        if (parola[parola.size() - fine.size() + k] != C(fine[k]))
            return false;
    return true;
}

// Asks the dictionary about a whole word with two origins. Letters are ASCII, so a word of
// char16_t letters becomes a string of the same letters.
template <CodeUnit C> bool chiedi(std::basic_string_view<C> parola, Dizionario* dizionario) {
    const std::size_t n = parola.size();
    std::array<char, origineMassima> consonante;
    if (dizionario == nullptr || n - 1 > consonante.size())
        return false;
    consonante[0] = static_cast<char>(parola[n - 2]);
    for (std::size_t k = 0; k + 2 < n; ++k)
        consonante[k + 1] = static_cast<char>(parola[k]);
    const std::string_view origineConsonante(consonante.data(), n - 1);
    const std::string_view origineVocale(consonante.data() + 1, n - suffissoVocale.size());
    return sceglieConsonante(dizionario, origineVocale, origineConsonante);
}

template <CodeUnit C>
typename NucleoDecifrazione<C>::Origine
origineDi(C prima, std::uint64_t n, std::basic_string_view<C> coda,
          std::basic_string_view<C> intera, Dizionario* dizionario) {
    const std::string_view perConsonante(&suffissoConsonante, 1);
    // "Xa" for a consonant X: the consonant rule's ending.
    const bool consonante =
        n >= 2 && finisceCon(coda, perConsonante) && !isVocale(coda[coda.size() - 2]);
    // Every vowel rule's ending "sta" is also a consonant rule's.
    const bool due = consonante && n > suffissoVocale.size() && isVocale(prima) &&
                     finisceCon(coda, suffissoVocale);
    if (!due)
        return {consonante, consonante ? n - 2 : n};
    if (!intera.empty() && chiedi(intera, dizionario))
        return {true, n - 2};
    return {false, n - suffissoVocale.size()};
}

// Whether the unit is a letter, for each unit of the block, one bit each: bit k of word
// k / 64 for p[k]. The units are first tested side by side into bytes, in a loop that the
// compiler turns into vector compares, and each 8 bytes are then gathered into 8 bits by
// one multiplication.
template <CodeUnit C, std::size_t N>
void mappaLettere(const C* p, std::size_t n, std::array<std::uint64_t, N / 64>& mappa) {
    std::array<std::uint8_t, N> lettere;
    for (std::size_t k = 0; k < n; ++k)
        lettere[k] = isLettera(p[k]);
    const std::size_t gruppi = (n + 7) / 8;
    std::fill(lettere.begin() + static_cast<std::ptrdiff_t>(n),
              lettere.begin() + static_cast<std::ptrdiff_t>(8 * gruppi), std::uint8_t{0});
    // Byte k of an 8-byte word, 0 or 1, lands on bit 56 + k of the product.
    constexpr std::uint64_t raccolta = 0x0102040810204080;
    std::fill(mappa.begin(), mappa.begin() + static_cast<std::ptrdiff_t>((n + 63) / 64),
              std::uint64_t{0});
    for (std::size_t g = 0; g < gruppi; ++g) {
        std::uint64_t otto = 0;
        for (std::size_t k = 0; k < 8; ++k)
            otto |= std::uint64_t{lettere[8 * g + k]} << (8 * k);
        mappa[g / 8] |= ((otto * raccolta) >> 56) << (8 * (g % 8));
    }
}

// The first unit at or after i, of the n in the map, that is a letter (or, for
// `lettera` false, that is not); n if there is none.
template <bool lettera, std::size_t M>
std::size_t prossimo(const std::array<std::uint64_t, M>& mappa, std::size_t i, std::size_t n) {
    const std::size_t parole = (n + 63) / 64;
    std::size_t w = i / 64;
    std::uint64_t bit = (lettera ? mappa[w] : ~mappa[w]) & (~std::uint64_t{0} << (i % 64));
    while (bit == 0) {
        if (++w == parole)
            return n;
        bit = lettera ? mappa[w] : ~mappa[w];
    }
    return std::min(n, 64 * w + static_cast<std::size_t>(std::countr_zero(bit)));
}

} // namespace

template <CodeUnit C>
typename NucleoDecifrazione<C>::Origine
NucleoDecifrazione<C>::origine(C prima, std::uint64_t n, std::basic_string_view<C> coda,
                               std::basic_string_view<C> intera, Dizionario* dizionario) {
    return origineDi(prima, n, coda, intera, dizionario);
}

template <CodeUnit C> const C* NucleoDecifrazione<C>::fineParola(const C* p, const C* fine) {
    return std::find_if_not(p, fine, [](C c) { return isLettera(c); });
}

template <CodeUnit C>
typename NucleoDecifrazione<C>::Avanzamento
NucleoDecifrazione<C>::decodificaBlocco(const C* p, std::size_t n, const C* limite, C* uscita,
                                        Dizionario* dizionario) {
    std::array<std::uint64_t, blocco / 64> mappa;
    mappaLettere<C, blocco>(p, n, mappa);
    C* w = uscita;
    // Runs of up to `margine` units are copied with one fixed-size move, which the compiler
    // inlines: the output has that much room past the block, and decoding never lengthens
    // text, so what is written never passes what is read.
    const auto copia = [&w, limite](const C* da, std::size_t k) {
        if (k <= margine && static_cast<std::size_t>(limite - da) >= margine)
            std::copy_n(da, margine, w);
        else
            std::copy_n(da, k, w);
        w += k;
    };
    std::size_t i = 0;
    while (i < n) {
        const std::size_t inizio = prossimo<true>(mappa, i, n);
        copia(p + i, inizio - i);
        if (inizio == n)
            break;
        const std::size_t termine = prossimo<false>(mappa, inizio, n);
        if (termine == n)
            return {inizio, static_cast<std::size_t>(w - uscita)};
        const std::basic_string_view<C> parola(p + inizio, termine - inizio);
        const Origine o = origineDi(parola[0], parola.size(), parola, parola, dizionario);
        // The consonant is written in any case and kept only if it belongs: a word's kind is
        // a coin toss on prose, which a branch would mispredict half the time.
        *w = parola[parola.size() >= 2 ? parola.size() - 2 : 0];
        w += o.iniziale;
        copia(parola.data(), static_cast<std::size_t>(o.corpo));
        i = termine;
    }
    return {n, static_cast<std::size_t>(w - uscita)};
}

template class NucleoDecifrazione<char>;
template class NucleoDecifrazione<char16_t>;

} // namespace detail

} // namespace zirbolese
