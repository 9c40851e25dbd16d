/*
 * Finds the Italian hunspell dictionary on disk and uses it to choose between the two origins of
 * an ambiguous word. The first question to the arbiter starts the search; the handle found then
 * lives as long as its owner. Later questions go through a fixed table of remembered answers
 * before reaching hunspell, and without a dictionary the answer is the vowel origin.
 */
#include "dizionario.h"

#include "messaggi.h"

#include <hunspell.h>

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace cli {

namespace {

std::vector<std::string> cartelle() {
    std::vector<std::string> elenco;
    const char* dicpath = std::getenv("DICPATH");
    if (dicpath == nullptr) {
        elenco.assign(cartelleDizionario.begin(), cartelleDizionario.end());
        return elenco;
    }
    const std::string_view percorso = dicpath;
    std::size_t inizio = 0;
    // "/a::/b" gives "/a" and "/b": the empty stretch between the colons is skipped. A DICPATH set
    // but empty gives no folder at all, and the default ones are not tried.
    while (inizio <= percorso.size()) {
        std::size_t fine = percorso.find(':', inizio);
        if (fine == std::string_view::npos)
            fine = percorso.size();
        if (fine > inizio)
            elenco.emplace_back(percorso.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
    return elenco;
}

// Whether hunspell may be handed the file. Hunspell would take a missing file for an empty
// dictionary, and read a FIFO or a device such as /dev/zero until it hangs or fills memory:
// those are refused, and said so, so that the search goes on as if they were not there.
bool leggibile(const std::string& file) {
    struct stat dati {};
    if (::stat(file.c_str(), &dati) != 0)
        return false;
    if (!S_ISREG(dati.st_mode)) {
        segnala(dizionarioNonRegolare(file));
        return false;
    }
    return ::access(file.c_str(), R_OK) == 0;
}

} // namespace

std::unique_ptr<Dizionario> Dizionario::trova() {
    for (const std::string& cartella : cartelle()) {
        // Folders come before names: an it_CH in an earlier folder wins over an it_IT in a later
        // one.
        for (const std::string_view nome : nomiDizionario) {
            const std::string base = cartella + "/" + std::string(nome);
            const std::string aff = base + ".aff";
            const std::string dic = base + ".dic";
            if (!leggibile(aff) || !leggibile(dic))
                continue;
            // The new object takes over the handle and destroys it. A null handle moves the search
            // on to the next name.
            if (Hunhandle* const h = Hunspell_create(aff.c_str(), dic.c_str()))
                return std::unique_ptr<Dizionario>(new Dizionario(h));
        }
    }
    return nullptr;
}

Dizionario::Dizionario(Hunhandle* hunspell)
    : hunspell(hunspell) {}

Dizionario::~Dizionario() {
    Hunspell_destroy(hunspell);
}

bool Dizionario::conosce(std::string_view parola) {
    if (parola.size() == 1 &&
        std::string_view("aeioAEIO").find(parola[0]) != std::string_view::npos)
        return true;
    // A string_view need not end in NUL. Reusing the member spares allocations, but makes this
    // call change the object.
    terminata.assign(parola);
    return Hunspell_spell(hunspell, terminata.c_str()) != 0;
}

ArbitroDizionario::ArbitroDizionario() = default;
ArbitroDizionario::~ArbitroDizionario() = default;

bool ArbitroDizionario::sceglieConsonante(std::string_view origineVocale,
                                          std::string_view origineConsonante) {
    if (!cercato) {
        // Set before the search, so that a failed one is neither repeated nor reported again.
        cercato = true;
        dizionario = Dizionario::trova();
        if (!dizionario)
            segnala(avvisoSenzaDizionario());
        else
            decisioni = std::make_unique<std::array<Decisione, decisioniRicordate>>();
    }
    if (!dizionario)
        return false;
    // The consonant origin is "t" + the vowel origin + "s": the vowel origin is the key.
    if (origineVocale.size() > Decisione{}.parola.size())
        return decidi(origineVocale, origineConsonante);
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char c : origineVocale)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    Decisione& d = (*decisioni)[hash % decisioniRicordate];
    // Different words can fall in one slot, so the whole word is compared; on a mismatch the
    // newcomer replaces the old entry.
    if (d.lunghezza != origineVocale.size() ||
        !std::equal(origineVocale.begin(), origineVocale.end(), d.parola.begin())) {
        d.lunghezza = static_cast<std::uint8_t>(origineVocale.size());
        std::copy(origineVocale.begin(), origineVocale.end(), d.parola.begin());
        d.consonante = decidi(origineVocale, origineConsonante);
    }
    return d.consonante;
}

bool ArbitroDizionario::decidi(std::string_view origineVocale, std::string_view origineConsonante) {
    // An unknown consonant origin settles it with one look-up. For "asta" the vowel origin "a" is
    // always known, so the result is false whatever "tas" gives.
    return dizionario->conosce(origineConsonante) && !dizionario->conosce(origineVocale);
}

} // namespace cli
