#include "zirbolese/dizionario.h"

#include <hunspell.h>

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zirbolese {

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
bool leggibile(const std::string& file, const AvvisiDizionario& avvisi) {
    struct stat dati {};
    if (::stat(file.c_str(), &dati) != 0)
        return false;
    if (!S_ISREG(dati.st_mode)) {
        if (avvisi.nonRegolare)
            avvisi.nonRegolare(file);
        return false;
    }
    return ::access(file.c_str(), R_OK) == 0;
}

} // namespace

struct DizionarioItaliano::Hunspell {
    explicit Hunspell(Hunhandle* h)
        : h(h) {}
    Hunspell(const Hunspell&) = delete;
    Hunspell& operator=(const Hunspell&) = delete;
    ~Hunspell() { Hunspell_destroy(h); }
    Hunhandle* const h;
    std::string terminata; // the word with its terminating NUL, for the C interface
};

DizionarioItaliano::DizionarioItaliano(AvvisiDizionario avvisi)
    : avvisi(std::move(avvisi)) {}

DizionarioItaliano::~DizionarioItaliano() = default;

bool DizionarioItaliano::carica() {
    if (cercato)
        return hunspell != nullptr;
    cercato = true;
    for (const std::string& cartella : cartelle()) {
        for (const std::string_view nome : nomiDizionario) {
            const std::string base = cartella + "/" + std::string(nome);
            const std::string aff = base + ".aff";
            const std::string dic = base + ".dic";
            if (!leggibile(aff, avvisi) || !leggibile(dic, avvisi))
                continue;
            if (Hunhandle* const h = Hunspell_create(aff.c_str(), dic.c_str())) {
                hunspell = std::make_unique<Hunspell>(h);
                risposte = std::make_unique<std::array<Risposta, risposteRicordate>>();
                return true;
            }
        }
    }
    if (avvisi.mancante)
        avvisi.mancante();
    return false;
}

bool DizionarioItaliano::conosce(std::string_view parola) {
    if (parola.size() == 1 &&
        std::string_view("aeioAEIO").find(parola[0]) != std::string_view::npos)
        return true;
    if (!carica())
        return false;
    if (parola.empty() || parola.size() > Risposta{}.parola.size())
        return chiediAHunspell(parola);
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char c : parola)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    Risposta& r = (*risposte)[hash % risposteRicordate];
    if (r.lunghezza != parola.size() ||
        !std::equal(parola.begin(), parola.end(), r.parola.begin())) {
        r.lunghezza = static_cast<std::uint8_t>(parola.size());
        std::copy(parola.begin(), parola.end(), r.parola.begin());
        r.conosciuta = chiediAHunspell(parola);
    }
    return r.conosciuta;
}

bool DizionarioItaliano::chiediAHunspell(std::string_view parola) {
    hunspell->terminata.assign(parola);
    return Hunspell_spell(hunspell->h, hunspell->terminata.c_str()) != 0;
}

} // namespace zirbolese
