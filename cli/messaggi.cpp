#include "messaggi.h"

#include "decodifica.h"
#include "dizionario.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace cli {

namespace {
std::string conAiuto(std::string messaggio) {
    messaggio += "\nPer l'aiuto: ";
    messaggio += nomeProgramma;
    messaggio += " --help";
    return messaggio;
}
} // namespace

std::string testoAiuto() {
    std::string cartelle;
    for (const std::string_view cartella : cartelleDizionario) {
        cartelle += "\n    ";
        cartelle += cartella;
    }
    return R"(Uso: zirbolese-cli [OPZIONE]... [FILE]...
Traduce in Zirbolese, la lingua segreta, i FILE uno dopo l'altro e scrive il
risultato sullo standard output. Senza FILE, o per un FILE uguale a -, legge lo
standard input. Ogni file è un testo a sé: una parola non continua da un file
al successivo.

Le regole: una parola è una sequenza di lettere A-Z e a-z. Se comincia per
vocale (A, E, I, O, U; la Y è una consonante) riceve in fondo "sta"; se comincia
per consonante, la prima lettera passa in fondo e si aggiunge "a".
    amico -> amicosta    Roma -> omaRa    strada -> tradasa    b -> ba
Tutti gli altri byte (spazi, punteggiatura, cifre, lettere accentate, a capo,
byte nulli o non UTF-8) restano come sono, e non si aggiunge nessuno spazio.

Opzioni:
  -d, --decode   decodifica: riporta in italiano un testo in Zirbolese
  -h, --help     mostra questo aiuto ed esce
      --version  mostra la versione ed esce
      --         ciò che segue è un nome di file, anche se comincia per -

Decodifica: quasi ogni parola ha una sola origine possibile, ma una parola che
comincia per vocale e finisce per "sta" ne ha due: "asta" può venire da "a"
(regola della vocale) o da "tas" (regola della consonante). Decide il
dizionario italiano di hunspell, con in più le parole di una lettera a, e, i, o:
vince l'origine per consonante solo se il dizionario conosce quella e non
l'altra. In ogni altro caso vale la regola fissa: vince l'origine per vocale,
cioè si toglie "sta". Così accade quando il dizionario conosce entrambe le
origini ("apista" torna "api", non "tapis") o nessuna delle due, quando
l'origine supera )" +
           std::to_string(origineMassima) + R"( lettere e quando il dizionario manca.
Una parola che nessuna regola può aver prodotto resta com'è.

Il dizionario (it_IT.aff e it_IT.dic, oppure it_CH) si cerca nelle cartelle
elencate nella variabile DICPATH, separate da ":", se è impostata; altrimenti in:)" +
           cartelle + R"(
Senza dizionario la decodifica funziona lo stesso, e lo dice una volta sullo
standard error alla prima parola ambigua.

Stato d'uscita: 0 se tutto va bene; 1 se un file non si può leggere o l'uscita
non si può scrivere; 2 per un uso sbagliato del comando. Se chi legge l'uscita
chiude la pipe, il programma finisce in silenzio, con stato 0.
)";
}

std::string testoVersione() {
    std::string testo(nomeProgramma);
    testo += " " ZIRBOLESE_VERSIONE "\n";
    return testo;
}

std::string descriviErrore(int errore) {
    switch (errore) {
    case ENOENT:
        return "file o cartella inesistente";
    case EACCES:
    case EPERM:
        return "permesso negato";
    case EISDIR:
        return "è una cartella";
    case ENOTDIR:
        return "una parte del percorso non è una cartella";
    case ENOSPC:
        return "spazio esaurito sul dispositivo";
    case EDQUOT:
        return "quota del disco superata";
    case EFBIG:
        return "file troppo grande";
    case EIO:
        return "errore di input/output";
    case EBADF:
        return "descrittore di file non valido";
    case EROFS:
        return "file system in sola lettura";
    case ENAMETOOLONG:
        return "nome di file troppo lungo";
    case ELOOP:
        return "troppi collegamenti simbolici";
    case EMFILE:
    case ENFILE:
        return "troppi file aperti";
    case ENOMEM:
        return "memoria esaurita";
    case ENXIO:
    case ENODEV:
        return "dispositivo inesistente";
    case EINVAL:
        return "argomento non valido";
    default:
        break;
    }
    // A rare error: its number and the system's own wording, which may not be Italian.
    return "errore di sistema " + std::to_string(errore) + " (" + std::strerror(errore) + ")";
}

std::string nomeIngresso(std::string_view file) {
    if (file == "-")
        return "lo standard input";
    std::string nome = "«";
    nome += file;
    nome += "»";
    return nome;
}

std::string opzioneSconosciuta(std::string_view opzione) {
    return conAiuto("opzione sconosciuta: «" + std::string(opzione) + "»");
}

std::string opzioneSenzaArgomenti(std::string_view opzione) {
    return conAiuto("l'opzione «" + std::string(opzione) + "» non vuole argomenti");
}

std::string erroreApertura(std::string_view file, int errore) {
    return "impossibile aprire " + nomeIngresso(file) + ": " + descriviErrore(errore);
}

std::string erroreLettura(std::string_view file, int errore) {
    const std::string dove = file == "-" ? "dallo standard input" : "di " + nomeIngresso(file);
    return "errore di lettura " + dove + ": " + descriviErrore(errore);
}

std::string erroreScrittura(int errore) {
    return "errore di scrittura sullo standard output: " + descriviErrore(errore);
}

std::string erroreTemporaneo(int errore) {
    return "impossibile usare un file temporaneo per una parola molto lunga: " +
           descriviErrore(errore);
}

std::string avvisoSenzaDizionario() {
    return "dizionario italiano di hunspell non trovato: le parole ambigue sono decodificate "
           "a intuito, togliendo \"sta\"";
}

void segnala(std::string_view messaggio) {
    std::string riga(nomeProgramma);
    riga += ": ";
    riga += messaggio;
    riga += '\n';
    // Standard error is the last resort: if it cannot be written either, there is no one to tell.
    std::string_view resto = riga;
    while (!resto.empty()) {
        const ssize_t n = ::write(STDERR_FILENO, resto.data(), resto.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        resto.remove_prefix(static_cast<std::size_t>(n));
    }
}

} // namespace cli
