#include "decodifica.h"

#include "uscita.h"

#include <zirbolese/traduttore.h>

#include <algorithm>
#include <cstring>

namespace cli {

namespace {
// A word's ending is compared with what the encoder appends, exactly: "sta" and "a" are
// lowercase, so "ASTA" has no origin.
constexpr std::string_view suffissoVocale = zirbolese::suffissoVocale;
constexpr char suffissoConsonante = zirbolese::suffissoConsonante;
constexpr std::size_t codaMinima = suffissoVocale.size();

bool lettera(char c) {
    return zirbolese::isLettera(c);
}
} // namespace

Decodificatore::Decodificatore(Arbitro& arbitro)
    : arbitro(arbitro)
    , parola(new char[parolaMassima]) {
    static_assert(parolaMassima > origineMassima + 1 && parolaMassima > codaMinima);
    origineConsonante.reserve(origineMassima);
}

void Decodificatore::pezzo(std::string_view testo, Uscita& uscita) {
    const char* i = testo.data();
    const char* const fine = i + testo.size();
    while (i != fine) {
        if (!inParola) {
            const char* const inizio = std::find_if(i, fine, lettera);
            uscita.append(i, static_cast<std::size_t>(inizio - i));
            if (inizio == fine)
                return;
            inParola = true;
            prima = *inizio;
            i = inizio;
        }
        const char* const termine = std::find_if_not(i, fine, lettera);
        aggiungiLettere(i, static_cast<std::size_t>(termine - i));
        if (termine == fine)
            return;
        chiudiParola(uscita);
        i = termine;
    }
}

void Decodificatore::fine(Uscita& uscita) {
    if (inParola)
        chiudiParola(uscita);
}

void Decodificatore::aggiungiLettere(const char* p, std::size_t n) {
    while (n > 0) {
        if (lunghezza == parolaMassima) {
            // The last letters stay: the word's ending decides its origin.
            const std::size_t via = lunghezza - codaMinima;
            travaso.scrivi(parola.get(), via);
            travasati += via;
            std::memmove(parola.get(), parola.get() + via, codaMinima);
            lunghezza = codaMinima;
        }
        const std::size_t k = std::min(n, parolaMassima - lunghezza);
        std::memcpy(parola.get() + lunghezza, p, k);
        lunghezza += k;
        p += k;
        n -= k;
    }
}

void Decodificatore::chiudiParola(Uscita& uscita) {
    inParola = false;
    // The letters in memory: the whole word, or its last part (at least codaMinima letters)
    // when its beginning is in `travaso`.
    const std::string_view coda(parola.get(), lunghezza);
    const std::uint64_t n = travasati + lunghezza;
    lunghezza = 0;

    const bool perConsonante =
        n >= 2 && coda.back() == suffissoConsonante && !zirbolese::isVocale(coda[coda.size() - 2]);
    const bool ambigua = perConsonante && n > suffissoVocale.size() && zirbolese::isVocale(prima) &&
                         coda.ends_with(suffissoVocale);

    // The origin is an optional letter, then the first `corpo` letters of the word.
    char iniziale = 0;
    std::uint64_t corpo = n;
    if (ambigua) {
        bool consonante = false;
        if (n - 1 <= origineMassima) {
            origineConsonante.assign(1, coda[coda.size() - 2]);
            origineConsonante.append(coda.substr(0, coda.size() - 2));
            consonante =
                arbitro.sceglieConsonante(coda.substr(0, coda.size() - 3), origineConsonante);
        }
        if (consonante) {
            iniziale = coda[coda.size() - 2];
            corpo = n - 2;
        } else {
            corpo = n - suffissoVocale.size();
        }
    } else if (perConsonante) {
        iniziale = coda[coda.size() - 2];
        corpo = n - 2;
    }

    if (iniziale != 0)
        uscita.push_back(iniziale);
    if (travasati > 0) {
        // corpo >= n - codaMinima = travasati: every letter on disk belongs to the origin.
        travaso.versa(uscita);
        corpo -= travasati;
        travasati = 0;
    }
    uscita.append(coda.data(), static_cast<std::size_t>(corpo));
}

} // namespace cli
