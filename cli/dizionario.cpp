#include "dizionario.h"

#include "messaggi.h"

#include <hunspell.h>

#include <cstdlib>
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

bool leggibile(const std::string& file) {
    return ::access(file.c_str(), R_OK) == 0;
}

} // namespace

std::unique_ptr<Dizionario> Dizionario::trova() {
    for (const std::string& cartella : cartelle()) {
        for (const std::string_view nome : nomiDizionario) {
            const std::string base = cartella + "/" + std::string(nome);
            const std::string aff = base + ".aff";
            const std::string dic = base + ".dic";
            // Hunspell would take missing files for an empty dictionary.
            if (!leggibile(aff) || !leggibile(dic))
                continue;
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
    terminata.assign(parola);
    return Hunspell_spell(hunspell, terminata.c_str()) != 0;
}

ArbitroDizionario::ArbitroDizionario() = default;
ArbitroDizionario::~ArbitroDizionario() = default;

bool ArbitroDizionario::sceglieConsonante(std::string_view origineVocale,
                                          std::string_view origineConsonante) {
    if (!cercato) {
        cercato = true;
        dizionario = Dizionario::trova();
        if (!dizionario)
            segnala(avvisoSenzaDizionario());
    }
    return dizionario && dizionario->conosce(origineConsonante) &&
           !dizionario->conosce(origineVocale);
}

} // namespace cli
