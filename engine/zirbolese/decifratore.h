// Decoding: Zirbolese back to Italian, the two rules of traduttore.h read backwards.
//
// A Zirbolese word W has at most two origins:
//  - by the consonant rule, when W ends in a consonant and "a": that consonant, then W
//    without its last two letters ("omaRa" -> "Roma");
//  - by the vowel rule, when W begins with a vowel and ends in "sta": W without "sta"
//    ("amicosta" -> "amico").
// Every word of the second kind is also of the first ("asta": "a" or "tas"), so a word has
// no origin (it is copied unchanged), one origin, or two. Between two, the fixed rule takes
// the vowel origin; a Dizionario, when there is one, can overrule it (see sceglieConsonante).
// The suffixes are compared exactly as the encoder writes them, in small letters: "ASTA" has
// no origin. Every non-letter is copied unchanged, as the encoder copies it.
#pragma once

#include "zirbolese/traduttore.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace zirbolese {

// The one question that decoding asks about words, of letters A-Z and a-z only: whether a
// word is Italian. Behind it may sit a spelling dictionary, a list made at build time, or a
// test's few words; it does no I/O of its own that the decoder knows of.
class Decisioni;

class Dizionario {
public:
    virtual ~Dizionario() = default;
    virtual bool conosce(std::string_view parola) = 0;
    // The dictionary's choice for every word with two origins, as a list made in advance,
    // when there is one that gives exactly what conosce would: the decoder then looks there,
    // with no question per word. nullptr, the default, when only conosce can tell. Asked by a
    // decoder once, at its first word with two origins.
    virtual const Decisioni* decisioni() { return nullptr; }
};

// Words whose consonant origin is longer than this are not asked about: no dictionary word
// is anywhere near as long, so the fixed rule decides them.
inline constexpr std::size_t origineMassima = 100;

// The consonant origins that a dictionary picks over the fixed rule: each "t" + V + "s", for a
// word V + "sta" whose vowel origin V the dictionary does not know. Text asks about many
// words with two origins (every word that begins with a vowel) and these are a handful, so a
// word is first sifted by its length and its first letter, in a table of bits.
class Decisioni {
public:
    constexpr explicit Decisioni(std::span<const std::string_view> origini) noexcept
        : origini(origini) {
        for (const std::string_view o : origini)
            iniziali[casella(o.size() + 1)] |= std::uint32_t{1} << posizione(o[1]);
    }

    // Whether `parola`, a word of letters with two origins, goes by its consonant origin.
    template <CodeUnit C> bool consonante(std::basic_string_view<C> parola) const noexcept {
        const std::size_t n = parola.size();
        if (((iniziali[casella(n)] >> posizione(parola[0])) & 1) == 0)
            return false;
        // The word is V + "sta"; its consonant origin "t" + V + "s".
        const auto uguali = [](C c, char o) { return codice(c) == codice(o); };
        for (const std::string_view o : origini)
            if (o.size() + 1 == n &&
                std::equal(parola.begin(), parola.end() - 3, o.begin() + 1, uguali))
                return true;
        return false;
    }

private:
    static constexpr std::size_t casella(std::size_t lunghezza) noexcept {
        return std::min<std::size_t>(lunghezza, 63);
    }

    std::span<const std::string_view> origini;
    // For words of each length (63: or more), the places in the alphabet of their first letters.
    std::array<std::uint32_t, 64> iniziali{};
};

// The tie rule for a word with two origins: the consonant origin wins only when the
// dictionary knows it and does not know the vowel origin. Without a dictionary, and for an
// origin longer than origineMassima, the vowel origin wins.
bool sceglieConsonante(Dizionario* dizionario, std::string_view origineVocale,
                       std::string_view origineConsonante);

// Keeps in memory the beginning of a word too long for the decoder's word buffer. A
// program may put its own type in its place (a temporary file, say), with the same two calls.
template <UnitaScansione C> class DepositoInMemoria {
public:
    void scrivi(const C* p, std::size_t n) { testo.append(p, n); }
    // Writes every stored unit to `uscita`, in order, and forgets them.
    template <Sink<C> S> void versa(S& uscita) {
        uscita.append(testo.data(), testo.size());
        testo.clear();
    }

private:
    std::basic_string<C> testo;
};

namespace detail {

// How a decoder asks its dictionary: the list of decisions when it has one, fetched at the
// first word with two origins, else one question at a time.
struct Consulto {
    Dizionario* dizionario = nullptr;
    const Decisioni* decisioni = nullptr;
    bool chiesto = false; // whether decisioni() was asked
};

// The decoder's loops, which depend neither on where the output goes nor on where a long
// word is kept: compiled once for char and char16_t, in decifratore.cpp.
template <UnitaScansione C> class NucleoDecifrazione {
public:
    struct Avanzamento {
        std::size_t letti;   // input units decoded
        std::size_t scritti; // units written
    };

    // Decodes the units at p, n <= blocco of them, into `uscita`, which has room for
    // n + margine units. Stops before a word that reaches p + n, since it may go on past
    // it; the input must be readable up to `limite` >= p + n.
    static Avanzamento decodificaBlocco(const C* p, std::size_t n, const C* limite, C* uscita,
                                        Consulto& consulto);

    // The first unit at or after p that is not a letter, or `fine`.
    static const C* fineParola(const C* p, const C* fine);

    // How a whole word of n letters comes back, given its first letter, its last letters
    // (`coda`, at least three of them, or the whole word if shorter) and, when the word is
    // held whole, the word itself (`intera`, else empty).
    struct Origine {
        bool iniziale;       // whether the word's last consonant but one comes first
        std::uint64_t corpo; // then the word's first `corpo` letters
    };
    static Origine origine(C prima, std::uint64_t n, std::basic_string_view<C> coda,
                           std::basic_string_view<C> intera, Consulto& consulto);

    static constexpr std::size_t blocco = 4096;
    static constexpr std::size_t margine = 16;
};

extern template class NucleoDecifrazione<char>;
extern template class NucleoDecifrazione<char16_t>;

} // namespace detail

// Decodes text that arrives in pieces, as Scansione encodes it: a word may run across any
// number of pieces. Since a word's origin shows only at its end, each word is held until
// it ends: words inside a piece are decoded where they lie; a word open at a piece's end is
// copied to a fixed buffer, and the beginning of one longer than that (decided by the fixed
// rule, being far too long for any dictionary) goes to the Deposito: kept in memory by
// default, or where a program chooses, such as the command-line tool's temporary file, whose
// memory then stays the same for any length.
template <UnitaScansione C, typename Deposito = DepositoInMemoria<C>> class Decifratore {
    using Nucleo = detail::NucleoDecifrazione<C>;

public:
    // Without a dictionary, every word with two origins is decided by the fixed rule.
    explicit Decifratore(Dizionario* dizionario = nullptr)
        : consulto{dizionario} {}

    template <Sink<C> S> void decifra(std::basic_string_view<C> pezzo, S& risultato) {
        const C* p = pezzo.data();
        const C* const fine = p + pezzo.size();
        std::array<C, Nucleo::blocco + Nucleo::margine> blocco;
        while (p != fine) {
            if (inParola) {
                const C* const termine = Nucleo::fineParola(p, fine);
                trattieni(p, static_cast<std::size_t>(termine - p));
                if (termine == fine)
                    return;
                chiudiParola(risultato);
                p = termine;
                continue;
            }
            const std::size_t n = std::min(static_cast<std::size_t>(fine - p), Nucleo::blocco);
            // Straight into a sink that lends room, as the scanner writes: a copy of all the
            // output less.
            typename Nucleo::Avanzamento fatto;
            if constexpr (SinkDiretto<S, C>) {
                C* const uscita = risultato.riserva(Nucleo::blocco + Nucleo::margine);
                fatto = Nucleo::decodificaBlocco(p, n, fine, uscita, consulto);
                risultato.conferma(fatto.scritti);
            } else {
                fatto = Nucleo::decodificaBlocco(p, n, fine, blocco.data(), consulto);
                risultato.append(blocco.data(), fatto.scritti);
            }
            p += fatto.letti;
            // The block stopped before a word that reaches its end: the word is held if it
            // reaches the piece's end, or fills the whole block; otherwise the next block
            // starts with it.
            if (fatto.letti < n && (p + (n - fatto.letti) == fine || fatto.letti == 0))
                inParola = true;
        }
    }

    // Ends a word left open by the last piece, as the end of a text does.
    template <Sink<C> S> void chiudi(S& risultato) {
        if (inParola)
            chiudiParola(risultato);
    }

    bool parolaAperta() const noexcept { return inParola; }

    // Letters of one word kept in memory.
    static constexpr std::size_t parolaMassima = 64 * 1024;

private:
    static constexpr std::size_t codaMinima = suffissoVocale.size();
    static_assert(parolaMassima > origineMassima + 1 && parolaMassima > codaMinima);

    void trattieni(const C* p, std::size_t n) {
        if (!parola)
            parola.reset(new C[parolaMassima]);
        if (lunghezza == 0 && depositati == 0 && n > 0)
            prima = *p;
        while (n > 0) {
            if (lunghezza == parolaMassima) {
                // The last letters stay: the word's ending decides its origin.
                const std::size_t via = lunghezza - codaMinima;
                deposito.scrivi(parola.get(), via);
                depositati += via;
                std::copy_n(parola.get() + via, codaMinima, parola.get());
                lunghezza = codaMinima;
            }
            const std::size_t k = std::min(n, parolaMassima - lunghezza);
            std::copy_n(p, k, parola.get() + lunghezza);
            lunghezza += k;
            p += k;
            n -= k;
        }
    }

    template <Sink<C> S> void chiudiParola(S& risultato) {
        inParola = false;
        // The letters in memory: the whole word, or its last part (at least codaMinima
        // letters) when its beginning is in the deposito.
        const std::basic_string_view<C> coda(parola.get(), lunghezza);
        const std::uint64_t n = depositati + lunghezza;
        const auto o = Nucleo::origine(
            prima, n, coda, depositati == 0 ? coda : std::basic_string_view<C>(), consulto);
        lunghezza = 0;
        std::uint64_t corpo = o.corpo;
        if (o.iniziale)
            risultato.push_back(coda[coda.size() - 2]);
        if (depositati > 0) {
            // corpo >= n - codaMinima = depositati: every letter stored belongs to the origin.
            deposito.versa(risultato);
            corpo -= depositati;
            depositati = 0;
        }
        risultato.append(coda.data(), static_cast<std::size_t>(corpo));
    }

    detail::Consulto consulto;
    std::unique_ptr<C[]> parola;  // made at the first word that crosses a piece
    std::size_t lunghezza = 0;    // letters of the open word held in `parola`
    std::uint64_t depositati = 0; // letters of the open word before those, in `deposito`
    C prima{};                    // first letter of the open word
    bool inParola = false;
    Deposito deposito;
};

// The decoded text of a whole text, in one piece.
template <UnitaScansione C>
std::basic_string<C> decifraTesto(std::basic_string_view<C> testo, Dizionario* dizionario) {
    std::basic_string<C> risultato;
    risultato.reserve(testo.size());
    Decifratore<C> decifratore(dizionario);
    decifratore.decifra(testo, risultato);
    decifratore.chiudi(risultato);
    return risultato;
}

} // namespace zirbolese
