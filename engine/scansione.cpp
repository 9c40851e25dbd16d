// The scanner's inner loops, compiled here once for each encoding that the programs use.
#include "zirbolese/traduttore.h"

#include "lettere.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace zirbolese {

namespace {

// Runs are copied in moves of 16 bytes, one vector move in any instruction set: most words
// and gaps between them fit one (8 units of UTF-16, 16 bytes), where moves of 16 units of
// UTF-16 took two stores for every run; with the steps by word below, this took a seventh off
// the time on 16 Mi units of prose (32 ms to 28 ms). A move may write past the end of its run, into
// room that the next write covers or that the output block keeps past its end (Scansione::margine).
template <typename C> constexpr std::size_t mossa = 16 / sizeof(C);
static_assert(Scansione<char>::margine >= mossa<char>);

template <typename C> void muovi(C* a, const C* da) {
    std::memcpy(a, da, mossa<C> * sizeof(C));
}

// A run of more than one move, in whole moves, the last one ending exactly where the run ends:
// a call of memmove cost more than the copy on the runs of 17 to 100 units that Italian prose
// has. Out of line, so that the common case below stays small; with the state in locals,
// inlining the common case took a seventh off the time on prose (37 ms to 32 ms for 16 Mi).
template <typename C> [[gnu::noinline]] void copiaLunga(C* a, const C* da, std::size_t n) {
    if (n >= mossa<C>) {
        for (std::size_t k = 0; k + mossa<C> < n; k += mossa<C>)
            muovi(a + k, da + k);
        muovi(a + n - mossa<C>, da + n - mossa<C>);
    } else {
        for (std::size_t k = 0; k < n; ++k)
            a[k] = da[k];
    }
}

// Copies the n units at `da` to `a`. Unless `sicuro` says that a whole move from `da` lies in
// the input, the input must be readable up to `limite`.
template <bool sicuro, typename C>
[[gnu::always_inline]] inline C* copia(C* a, const C* da, std::size_t n, const C* limite) {
    // The common case on prose, a word or a gap between words: one move, no loop, no call.
    if (n <= mossa<C> && (sicuro || static_cast<std::size_t>(limite - da) >= mossa<C>)) [[likely]]
        muovi(a, da);
    else
        copiaLunga(a, da, n);
    return a + n;
}

// What a word's first letter decides, looked up in a table made from the rules: the length of
// the opening, and the closing as four units, written with one store, of which the first
// `lunghezza` count (the units after them are covered by the next write). Choosing by masks
// took a dozen steps for each word, and writing the closing unit by unit three stores: the
// table and the one store bought about a tenth of the scan's time on prose.
template <typename C> struct Estremi {
    std::array<C, 4> chiusura;
    std::uint8_t lunghezza;
    std::uint8_t apertura;
};

// Indexed by a letter's code less 'A', folded to 6 bits: 'A'-'Z' are 0-25, 'a'-'z' 32-57.
template <typename C>
constexpr auto tabellaEstremi = [] {
    std::array<Estremi<C>, 64> tabella{};
    for (char c = 'A'; c <= 'z'; ++c) {
        if (!isLettera(c))
            continue;
        const Chiusura<C> chiusa = chiusura(static_cast<C>(c));
        tabella[(c - 'A') & 63] = {{chiusa.unita[0], chiusa.unita[1], chiusa.unita[2], C(' ')},
                                   static_cast<std::uint8_t>(chiusa.lunghezza),
                                   static_cast<std::uint8_t>(lunghezzaApertura(c))};
    }
    return tabella;
}();

template <typename C> const Estremi<C>& estremi(C lettera) {
    return tabellaEstremi<C>[(codice(lettera) - 'A') & 63];
}

template <typename C> C* chiudiParola(C* a, const Estremi<C>& parola) {
    std::memcpy(a, parola.chiusura.data(), sizeof parola.chiusura);
    return a + parola.lunghezza;
}

// One window of n <= 64 units at `base`, with the scan's state; `sicuro` when a whole move
// from anywhere in the window lies in the input, which spares each copy a test (with the
// table of first letters, a sixth of the time: 19 ms to 16 ms for 16 Mi units).
template <bool sicuro, typename C> struct Finestra {
    C*& w;
    const C*& da;
    bool& aperta;
    C& prima;
    const Estremi<C>*& parola; // of the open word, whose first letter is `prima`
    const C*& fineParola;      // the unit that ended the last word, or null
    const C* limite;

    [[gnu::always_inline]] void scandisci(const C* base, std::size_t n) {
        const std::uint64_t lettere = detail::mappaLettere(base, n);
        const std::uint64_t finestra = n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
        // Bit k where unit k is not of the kind of unit k - 1 (for k = 0, of the state left by
        // the last window): the first unit of each run. Clearing these bits one by one keeps
        // short the chain of steps that each wait for the last: one step per run, where
        // finding a run's end from its start took a shift, a scan and an add.
        std::uint64_t cambi = (lettere ^ ((lettere << 1) | std::uint64_t{aperta})) & finestra;
        const auto prossimo = [&cambi, base] {
            const C* const qui = base + static_cast<unsigned>(std::countr_zero(cambi));
            cambi &= cambi - 1;
            return qui;
        };
        const auto chiudi = [this](const C* qui) {
            w = copia<sicuro>(w, da, static_cast<std::size_t>(qui - da), limite);
            w = chiudiParola(w, *parola);
            fineParola = qui;
            da = qui;
        };
        // A word and the gap before it per step, with no test of which kind of run comes
        // next, which halved the steps and their tests: only a word left open by the last
        // window, or by this one, is dealt with apart.
        if (aperta && cambi != 0) {
            chiudi(prossimo());
            aperta = false;
        }
        while (!aperta && cambi != 0) {
            const C* const inizio = prossimo();
            w = copia<sicuro>(w, da, static_cast<std::size_t>(inizio - da), limite);
            prima = *inizio;
            parola = &estremi(prima);
            da = inizio + 1 - parola->apertura;
            if (cambi == 0) {
                aperta = true;
                break;
            }
            chiudi(prossimo());
        }
    }
};

} // namespace

// Finds the runs of letters and of other units through a bit map of each 64 units, and copies
// each run whole: on prose, a loop that tests and copies unit by unit spends most of its time
// on branches mispredicted wherever a word starts or ends.
//
// Between two changes of kind the units are copied as they are: the separator that ends a
// word and the non-letters after it form one run, and so do a word's first vowel and the rest
// of it; only a first consonant is left out, to be written in the closing. A run may go on
// across windows: `da` is where the run being read began.
template <UnitaScansione C>
std::size_t Scansione<C>::traduciBlocco(std::basic_string_view<C> pezzo, C* uscita) {
    C* w = uscita;
    // The state in locals: the members could alias the output, and would be stored and loaded
    // again around every write to it (for bytes, char may alias anything).
    bool aperta = inParola;
    C prima = iniziale;
    const Estremi<C>* parola = &estremi(prima);
    const C* fineParola = nullptr;
    const C* const limite = pezzo.data() + pezzo.size();
    const C* da = pezzo.data();
    const C* base = pezzo.data();
    // The windows from which a whole move cannot reach past the input: all but the last two.
    if (pezzo.size() >= 64 + mossa<C>) {
        Finestra<true, C> sicura{w, da, aperta, prima, parola, fineParola, limite};
        for (; base <= limite - (64 + mossa<C>); base += 64)
            sicura.scandisci(base, 64);
    }
    Finestra<false, C> ultime{w, da, aperta, prima, parola, fineParola, limite};
    while (base != limite) {
        const std::size_t n = std::min<std::size_t>(64, static_cast<std::size_t>(limite - base));
        ultime.scandisci(base, n);
        base += n;
    }
    w = copia<false>(w, da, static_cast<std::size_t>(limite - da), limite);
    inParola = aperta;
    iniziale = prima;
    if (fineParola != nullptr)
        separatore = *fineParola;
    return static_cast<std::size_t>(w - uscita);
}

template class Scansione<char>;
template class Scansione<char16_t>;

} // namespace zirbolese
