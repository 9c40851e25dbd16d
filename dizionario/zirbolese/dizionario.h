// The Italian hunspell dictionary, as the decoder's Dizionario.
#pragma once

#include <zirbolese/decifratore.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zirbolese {

// Where the dictionary is looked for when DICPATH is not set: Debian's folder first.
inline constexpr std::array<std::string_view, 4> cartelleDizionario = {
    "/usr/share/hunspell", "/usr/local/share/hunspell", "/usr/share/myspell",
    "/usr/share/myspell/dicts"};
// Its names: Debian's Swiss Italian dictionary is the same one, under another name.
inline constexpr std::array<std::string_view, 2> nomiDizionario = {"it_IT", "it_CH"};

// Why a file of the dictionary's name was passed over.
enum class Scarto {
    nonRegolare,  // a FIFO or a device, which hunspell would read until it hangs
    troppoGrande, // above dimensioneMassimaDizionario
    memoria,      // the dictionary did not fit in memory
};

// Italian's .dic is under 10 MB: a file far larger is not a dictionary, and reading it (a
// sparse file of gigabytes, say) would take minutes.
inline constexpr std::uint64_t dimensioneMassimaDizionario = 64 * 1024 * 1024;

// What the search for the files has to tell; each program says it in its own way, or not.
struct AvvisiDizionario {
    // A file of the dictionary that was passed over, and why; the search goes on.
    std::function<void(const std::string& file, Scarto perche)> ignorato;
    // No dictionary anywhere: every word with two origins goes by the fixed rule.
    std::function<void()> mancante;
};

// Knows the words of the dictionary, and the one-letter words a, e, i, o that it does not
// list. The files are looked for at the first question, in DICPATH's folders (separated by
// ':') if it is set, else in cartelleDizionario, and the first pair found is loaded: a
// program that decodes no word with two origins never pays for loading. Nor does one that
// finds, outside DICPATH, the dictionary that decisioni.h was made from: its decisions are
// that list, and hunspell is loaded only if conosce is asked.
class DizionarioItaliano final : public Dizionario {
public:
    explicit DizionarioItaliano(AvvisiDizionario avvisi = {});
    DizionarioItaliano(const DizionarioItaliano&) = delete;
    DizionarioItaliano& operator=(const DizionarioItaliano&) = delete;
    ~DizionarioItaliano() override;

    bool conosce(std::string_view parola) override;
    const Decisioni* decisioni() override;

    // Looks for the files and loads them now, if not done yet; true if a dictionary was loaded.
    bool carica();
    // The .aff and .dic files found; empty before they are looked for, or if none were found.
    const std::array<std::string, 2>& file() const noexcept { return trovati; }

private:
    bool trova();
    bool chiediAHunspell(std::string_view parola);

    struct Hunspell;
    AvvisiDizionario avvisi;
    bool cercato = false;  // whether the files were looked for
    bool caricato = false; // whether loading them was tried
    std::unique_ptr<Hunspell> hunspell;
    std::array<std::string, 2> trovati;
    bool decise = false; // whether decisioni() has its answer
    const Decisioni* elenco = nullptr;

    // Answers already given. Text repeats its short words over and over ("e", "il", "un",
    // "alla"...), and a look-up in hunspell costs far more than decoding a word, so a table
    // of fixed size keeps the latest answer for each slot: memory stays bounded.
    // A slot is keyed by the word's letters padded with NULs, and its length in the last
    // byte (0 for an empty slot): a key is compared and hashed as four 8-byte words, with no
    // loop over letters, which made a hit cost more than decoding the word.
    using Chiave = std::array<std::uint64_t, 4>;
    static constexpr std::size_t paroleRicordabili = sizeof(Chiave) - 1;
    struct Risposta {
        Chiave chiave{};
        bool conosciuta = false;
    };
    static constexpr std::size_t risposteRicordate = 8192;
    std::unique_ptr<std::array<Risposta, risposteRicordate>> risposte;
};

} // namespace zirbolese
