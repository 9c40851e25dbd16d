// The scanner's inner loops, compiled here once for each encoding that the programs use.
#include "zirbolese/traduttore.h"

#include "lettere.h"

#include <bit>
#include <cstdint>

namespace zirbolese {

namespace {

// Runs of up to this many units are copied with one fixed-size move, which the compiler
// inlines; the output block keeps that much room past its end for the units moved beyond a
// run.
constexpr std::size_t corta = 16;

// Writes at a raw position in the output block, which is sized so that it can never overflow.
template <typename C> struct Scrittore {
    C* w;

    void apri(C iniziale) {
        // Always written, and kept by the step alone: no branch on the word's first letter.
        *w = iniziale;
        w += lunghezzaApertura(iniziale);
    }
    void chiudi(C iniziale, C separatore) {
        // The three units are always written, and the separator lands right after the closing:
        // the units past a shorter closing are covered by the next write.
        const Chiusura<C> c = chiusura(iniziale);
        w[0] = c.unita[0];
        w[1] = c.unita[1];
        w[2] = c.unita[2];
        w[c.lunghezza] = separatore;
        w += c.lunghezza + 1;
    }
    // Copies a run that starts at `p`, knowing that the input is readable up to `limite`.
    void copia(const C* p, std::size_t n, const C* limite) {
        if (n <= corta && static_cast<std::size_t>(limite - p) >= corta)
            std::copy_n(p, corta, w);
        else
            std::copy_n(p, n, w);
        w += n;
    }
};

} // namespace

// Finds the runs of letters and of other units through a bit map of each 64 units, and copies
// each run whole: on prose, a loop that tests and copies unit by unit spends most of its time
// on branches mispredicted wherever a word starts or ends.
template <UnitaScansione C>
std::size_t Scansione<C>::traduciBlocco(std::basic_string_view<C> pezzo, C* uscita) {
    Scrittore<C> risultato{uscita};
    const C* const limite = pezzo.data() + pezzo.size();
    for (const C* base = pezzo.data(); base != limite;) {
        const std::size_t n = std::min<std::size_t>(64, static_cast<std::size_t>(limite - base));
        const std::uint64_t lettere = detail::mappaLettere(base, n);
        const std::uint64_t finestra = n == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
        // Bit k where unit k is not of the kind of unit k - 1 (for k = 0, of the state left by
        // the last window): the first unit of each run. Clearing these bits one by one keeps
        // short the chain of steps that each wait for the last: one step per run, where
        // finding a run's end from its start took a shift, a scan and an add.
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
    return static_cast<std::size_t>(risultato.w - uscita);
}

template class Scansione<char>;
template class Scansione<char16_t>;

} // namespace zirbolese
