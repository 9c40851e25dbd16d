#include "zirbolese/decifratore.h"

#include "funzioni_scansione.h"

#include <algorithm>
#include <array>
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

// Asks the dictionary about a whole word with two origins. Letters are ASCII, so a word of
// char16_t letters becomes a string of the same letters.
template <CodeUnit C> bool chiediDi(std::basic_string_view<C> parola, Dizionario* dizionario) {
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

} // namespace

bool chiedi(std::string_view parola, Dizionario* dizionario) {
    return chiediDi(parola, dizionario);
}

bool chiedi(std::u16string_view parola, Dizionario* dizionario) {
    return chiediDi(parola, dizionario);
}

namespace {

// Every vowel rule's ending is also a consonant rule's: "sta" ends in a consonant and "a".
static_assert(suffissoVocale.back() == suffissoConsonante && !isVocale(suffissoVocale[1]));

template <CodeUnit C>
typename NucleoDecifrazione<C>::Origine
origineDi(C prima, std::uint64_t n, std::basic_string_view<C> coda,
          std::basic_string_view<C> intera, Consulto& consulto) {
    // The last three letters, or as many as there are (then repeating the first): the tests
    // are combined by arithmetic rather than &&, as each is a coin toss on prose that a branch
    // would often mispredict.
    const std::size_t k = coda.size();
    const C ultima = coda[k - 1];
    const C penultima = coda[k >= 2 ? k - 2 : 0];
    const C terzultima = coda[k >= 3 ? k - 3 : 0];
    // "Xa" for a consonant X: the consonant rule's ending. (1 or 0 each.)
    const auto vero = [](bool b) { return std::uint64_t{b}; };
    const std::uint64_t consonante =
        vero(n >= 2) & vero(ultima == C(suffissoConsonante)) & (vocaleDellaLettera(penultima) ^ 1u);
    // "sta" after a vowel that begins the word: the vowel rule's too.
    const std::uint64_t due = consonante & vero(n > suffissoVocale.size()) &
                              vocaleDellaLettera(prima) & vero(penultima == C(suffissoVocale[1])) &
                              vero(terzultima == C(suffissoVocale[0]));
    if (due != 0 && !intera.empty() && decideConsonante(intera, consulto))
        return {true, n - 2};
    const std::uint64_t perConsonante = consonante & (due ^ 1u);
    return {perConsonante != 0, n - 2 * perConsonante - 3 * due};
}

} // namespace

template <UnitaScansione C>
typename NucleoDecifrazione<C>::Origine
NucleoDecifrazione<C>::origine(C prima, std::uint64_t n, std::basic_string_view<C> coda,
                               std::basic_string_view<C> intera, Consulto& consulto) {
    return origineDi(prima, n, coda, intera, consulto);
}

template <UnitaScansione C> const C* NucleoDecifrazione<C>::fineParola(const C* p, const C* fine) {
    return std::find_if_not(p, fine, [](C c) { return isLettera(c); });
}

template <UnitaScansione C>
typename NucleoDecifrazione<C>::Avanzamento
NucleoDecifrazione<C>::decodificaBlocco(const C* p, std::size_t n, const C* limite, C* uscita,
                                        Consulto& consulto) {
    if (const FunzioneDecodifica vettoriale = funzioniAttive().decodificaOtto) {
        if constexpr (sizeof(C) == 1) {
            return vettoriale(p, n, uscita, consulto);
        } else {
            // UTF-16 with no unit past U+00FF, as most Latin text is, decoded as bytes, a
            // byte a unit: the letters are the same, and every other unit comes back as it was.
            char16_t tutte = 0;
            for (std::size_t k = 0; k < n; ++k)
                tutte |= p[k];
            if (tutte < 0x100) {
                std::array<char, blocco> byte;
                std::array<char, blocco + margine> decifrati;
                std::transform(p, p + n, byte.begin(), [](C c) { return static_cast<char>(c); });
                const auto fatto = vettoriale(byte.data(), n, decifrati.data(), consulto);
                std::transform(decifrati.begin(), decifrati.begin() + fatto.scritti, uscita,
                               [](char c) { return C(static_cast<unsigned char>(c)); });
                return {fatto.letti, fatto.scritti};
            }
        }
    }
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
    // As in the scanner, the runs of letters and of other units are found through a bit map of
    // each 64 units, one step per run: bit k of `cambi` is set where unit k is not of the
    // kind of unit k - 1.
    // The maps of the whole block first, in one call to the vector path that percorso.h chose.
    std::array<std::uint64_t, blocco / 64> mappe;
    mappeAttive<C>()(p, n, mappe.data());
    const C* altri = p;  // start of the run of non-letters being copied
    const C* parola = p; // start of the open word
    bool inParola = false;
    const std::uint64_t* mappa = mappe.data();
    for (const C* base = p; base != p + n;) {
        const std::size_t m = std::min<std::size_t>(64, static_cast<std::size_t>(p + n - base));
        const std::uint64_t lettere = *mappa++;
        const std::uint64_t finestra = m == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << m) - 1;
        std::uint64_t cambi = (lettere ^ ((lettere << 1) | std::uint64_t{inParola})) & finestra;
        while (cambi != 0) {
            const C* const qui = base + std::countr_zero(cambi);
            cambi &= cambi - 1;
            if (!inParola) {
                copia(altri, static_cast<std::size_t>(qui - altri));
                parola = qui;
            } else {
                const std::basic_string_view<C> letto(parola,
                                                      static_cast<std::size_t>(qui - parola));
                const Origine o = origineDi(letto[0], letto.size(), letto, letto, consulto);
                // The consonant is written in any case and kept only if it belongs: a word's
                // kind is a coin toss on prose, which a branch would mispredict half the time.
                *w = letto[letto.size() >= 2 ? letto.size() - 2 : 0];
                w += o.iniziale;
                copia(parola, static_cast<std::size_t>(o.corpo));
                altri = qui;
            }
            inParola = !inParola;
        }
        base += m;
    }
    if (inParola)
        return {static_cast<std::size_t>(parola - p), static_cast<std::size_t>(w - uscita)};
    copia(altri, static_cast<std::size_t>(p + n - altri));
    return {n, static_cast<std::size_t>(w - uscita)};
}

template class NucleoDecifrazione<char>;
template class NucleoDecifrazione<char16_t>;

} // namespace detail

} // namespace zirbolese
