// The scanner's loop of a word per step, for any instruction set: the portable path's. A path's
// file includes this inside its own instruction set's functions (insieme_istruzioni.h); being
// in an unnamed namespace, each gets a copy of its own, which no other path's copy can stand in
// for at link time. Private to the engine.
#pragma once

#include "zirbolese/traduttore.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zirbolese::detail {
namespace {

// M, the path: M::lettere(p, n), the letters among n <= 64 units as bits (lettere.h), and
// M::byteMossa, the size of a move.

// Runs are copied in moves of 16 bytes, one vector move in any instruction set: most words
// and gaps between them fit one (8 units of UTF-16, 16 bytes), where moves of 16 units of
// UTF-16 would take two stores for every run. A move may write past the end of its run, into
// room that the next write covers or that the output block keeps past its end
// (Scansione::margine).
template <typename M, typename C> constexpr std::size_t mossa = M::byteMossa / sizeof(C);

template <typename M, typename C> [[gnu::always_inline]] inline void muovi(C* a, const C* da) {
    std::memcpy(a, da, mossa<M, C> * sizeof(C));
}

// A run of more than one move, in whole moves, the last one ending exactly where the run ends:
// a call of memmove cost more than the copy on the runs of 17 to 100 units that Italian prose
// has. Out of line, so that the common case below stays small enough to be inlined, with the
// scan's state in registers.
template <typename M, typename C>
[[gnu::noinline]] void copiaLunga(C* a, const C* da, std::size_t n) {
    if (n >= mossa<M, C>) {
        for (std::size_t k = 0; k + mossa<M, C> < n; k += mossa<M, C>)
            muovi<M>(a + k, da + k);
        muovi<M>(a + n - mossa<M, C>, da + n - mossa<M, C>);
    } else {
        for (std::size_t k = 0; k < n; ++k)
            a[k] = da[k];
    }
}

// Copies the n units at `da` to `a`. Unless `sicuro` says that a whole move from `da` lies in
// the input, the input must be readable up to `limite`.
template <typename M, bool sicuro, typename C>
[[gnu::always_inline]] inline C* copia(C* a, const C* da, std::size_t n, const C* limite) {
    // The common case on prose, a word or a gap between words: one move, no loop, no call.
    if (n <= mossa<M, C> && (sicuro || static_cast<std::size_t>(limite - da) >= mossa<M, C>))
        [[likely]]
        muovi<M>(a, da);
    else
        copiaLunga<M>(a, da, n);
    return a + n;
}

// What a word's first letter decides, looked up in a table made from the rules: the length of
// the opening, and the closing as four units, written with one store, of which the first
// `lunghezza` count (the units after them are covered by the next write). Choosing by masks
// takes a dozen steps for each word, and writing the closing unit by unit three stores; the
// table takes one load, the closing one store.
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
// from anywhere in the window lies in the input, which spares each copy a test of the input's
// end.
template <typename M, bool sicuro, typename C> struct Finestra {
    C*& w;
    const C*& da;
    bool& aperta;
    C& prima;
    const Estremi<C>*& parola; // of the open word, whose first letter is `prima`
    const C*& fineParola;      // the unit that ended the last word, or null
    const C* limite;

    [[gnu::always_inline]] void scandisci(const C* base, std::size_t n) {
        const std::uint64_t lettere = M::lettere(base, n);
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
            w = copia<M, sicuro>(w, da, static_cast<std::size_t>(qui - da), limite);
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
            w = copia<M, sicuro>(w, da, static_cast<std::size_t>(inizio - da), limite);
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

// Finds the runs of letters and of other units through a bit map of each 64 units, and copies
// each run whole: on prose, a loop that tests and copies unit by unit spends most of its time
// on branches mispredicted wherever a word starts or ends.
//
// Between two changes of kind the units are copied as they are: the separator that ends a
// word and the non-letters after it form one run, and so do a word's first vowel and the rest
// of it; only a first consonant is left out, to be written in the closing. A run may go on
// across windows: `da` is where the run being read began.
template <typename M, typename C>
std::size_t scandisciBlocco(const C* inizio, std::size_t quanti, C* uscita,
                            StatoScansione<C>& stato) {
    C* w = uscita;
    // The state in locals: the members could alias the output, and would be stored and loaded
    // again around every write to it (for bytes, char may alias anything).
    bool aperta = stato.inParola;
    C prima = stato.iniziale;
    const Estremi<C>* parola = &estremi(prima);
    const C* fineParola = nullptr;
    const C* const limite = inizio + quanti;
    const C* da = inizio;
    const C* base = inizio;
    // The windows from which a whole move cannot reach past the input: all but the last two.
    if (quanti >= 64 + mossa<M, C>) {
        Finestra<M, true, C> sicura{w, da, aperta, prima, parola, fineParola, limite};
        for (; base <= limite - (64 + mossa<M, C>); base += 64)
            sicura.scandisci(base, 64);
    }
    Finestra<M, false, C> ultime{w, da, aperta, prima, parola, fineParola, limite};
    while (base != limite) {
        const std::size_t n = std::min<std::size_t>(64, static_cast<std::size_t>(limite - base));
        ultime.scandisci(base, n);
        base += n;
    }
    w = copia<M, false>(w, da, static_cast<std::size_t>(limite - da), limite);
    stato.inParola = aperta;
    stato.iniziale = prima;
    if (fineParola != nullptr)
        stato.separatore = *fineParola;
    return static_cast<std::size_t>(w - uscita);
}

} // namespace
} // namespace zirbolese::detail
