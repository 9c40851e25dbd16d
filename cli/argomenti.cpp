#include "argomenti.h"

#include "messaggi.h"

#include <string_view>

namespace cli {

namespace {

// Applies one long option, without its leading "--"; returns an error message or "".
std::string opzioneLunga(std::string_view testo, Opzioni& opzioni) {
    const std::size_t uguale = testo.find('=');
    const std::string_view nome = testo.substr(0, uguale);
    const std::string scritta = "--" + std::string(nome);
    bool* bandiera = nullptr;
    if (nome == "decode")
        bandiera = &opzioni.decodifica;
    else if (nome == "help")
        bandiera = &opzioni.aiuto;
    else if (nome == "version")
        bandiera = &opzioni.versione;
    if (bandiera == nullptr)
        return opzioneSconosciuta(scritta);
    if (uguale != std::string_view::npos)
        return opzioneSenzaArgomenti(scritta);
    *bandiera = true;
    return {};
}

std::string opzioniCorte(std::string_view lettere, Opzioni& opzioni) {
    for (const char c : lettere) {
        if (c == 'd')
            opzioni.decodifica = true;
        else if (c == 'h')
            opzioni.aiuto = true;
        else
            return opzioneSconosciuta(std::string("-") + c);
    }
    return {};
}

} // namespace

Argomenti leggiArgomenti(std::span<const char* const> argomenti) {
    Argomenti risultato;
    Opzioni& opzioni = risultato.opzioni;
    bool soloFile = false;
    for (const char* const argomento : argomenti) {
        const std::string_view a = argomento;
        if (soloFile || a == "-" || !a.starts_with('-')) {
            opzioni.file.emplace_back(a);
        } else if (a == "--") {
            soloFile = true;
        } else {
            std::string errore = a.starts_with("--") ? opzioneLunga(a.substr(2), opzioni)
                                                     : opzioniCorte(a.substr(1), opzioni);
            // The first mistake is the one reported.
            if (!errore.empty() && risultato.errore.empty())
                risultato.errore = std::move(errore);
        }
    }
    return risultato;
}

} // namespace cli
