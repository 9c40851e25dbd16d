/*
 * Builds the program's Italian texts as strings, which the callers send to the output or, through
 * segnala, to standard error. An error message joins a fixed phrase, the name of what failed and
 * the wording that descriviErrore finds for an errno value. File names and options as typed pass
 * through citazione, which leaves readable UTF-8 alone and escapes control characters and broken
 * bytes, so that a name cannot split the line or drive the terminal. The functions keep no state
 * of their own between calls.
 */
#include "messaggi.h"

#include "scrittura.h"

#include <zirbolese/decifratore.h>
#include <zirbolese/dizionario.h>

#include <zirbolese/configurazione.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace cli {

namespace {
// The length of the UTF-8 sequence at the start of `testo`, or 0 if it is not a valid one.
std::size_t sequenzaUtf8(std::string_view testo) {
    // The cast keeps bytes from 0x80 up positive where char is signed. The first byte is read with
    // no test, so `testo` must not be empty.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(testo[i]); };
    const unsigned char b = byte(0);
    std::size_t n = 0;
    unsigned char minimo = 0x80, massimo = 0xBF; // the range of the second byte
    if (b < 0x80)
        return 1;
    // C0 and C1 could only begin overlong forms of ASCII, so they end at the 0 below, like a
    // continuation byte (80 to BF) found in first place.
    if (b >= 0xC2 && b <= 0xDF)
        n = 2;
    else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        minimo = b == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        massimo = b == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        // After F0, a second byte under 0x90 would give a code point below U+10000, which three
        // bytes already hold.
        minimo = b == 0xF0 ? 0x90 : 0x80;
        massimo = b == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else
        return 0;
    // The size comes first: a sequence cut short by the end of the text, such as a lone E2, gives
    // 0 before byte(1) can read past it.
    if (testo.size() < n || byte(1) < minimo || byte(1) > massimo)
        return 0;
    for (std::size_t i = 2; i < n; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return n;
}

// Writes three digits even for small values, so that a digit following in the text is not taken
// for part of the escape: 0x1B gives 0, 3, 3, that is \033.
void ottale(std::string& uscita, unsigned char c) {
    uscita += '\\';
    uscita += static_cast<char>('0' + (c >> 6));
    uscita += static_cast<char>('0' + ((c >> 3) & 7));
    uscita += static_cast<char>('0' + (c & 7));
}

// Adds a second line with no newline after it: segnala puts the program's name before the first
// line alone and ends the last.
std::string conAiuto(std::string messaggio) {
    messaggio += "\nPer l'aiuto: ";
    messaggio += nomeProgramma;
    messaggio += " --help";
    return messaggio;
}
} // namespace

// The folders are joined first, each after its own line break, so the list follows the colon of
// the DICPATH paragraph directly. Folders, thread limits and longest origin come from the
// constants that they describe, so changing one changes the help too; the 8 MiB per thread is
// written by hand in the text.
std::string testoAiuto() {
    std::string cartelle;
    for (const std::string_view cartella : zirbolese::cartelleDizionario) {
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
  -j, --jobs=N   traduce un file regolare grande con N thread (-j 1: uno solo);
                 senza, uno ogni 8 MiB del file, fino ai processori disponibili
                 e fino a )" +
           std::to_string(lavoriPredefinitiMassimi) + " (" + std::to_string(lavoriVersoPipe) +
           R"( verso una pipe)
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
           std::to_string(zirbolese::origineMassima) + R"( lettere e quando il dizionario manca.
Una parola che nessuna regola può aver prodotto resta com'è.

Il dizionario (it_IT.aff e it_IT.dic, oppure it_CH) si cerca nelle cartelle
elencate nella variabile DICPATH, separate da ":", se è impostata; altrimenti in:)" +
           cartelle + R"(
Senza dizionario la decodifica funziona lo stesso, e lo dice una volta sullo
standard error alla prima parola ambigua.

Un FILE che è anche il file su cui si scrive l'uscita (come in
"zirbolese-cli f >> f") non si legge: crescerebbe senza fine.

Stato d'uscita: 0 se tutto va bene; 1 se un file non si può leggere o l'uscita
non si può scrivere; 2 per un uso sbagliato del comando. Se chi legge l'uscita
chiude la pipe, il programma finisce in silenzio, con lo stato che aveva fino a
quel momento.

Sito web di Zirbolese: <)" ZIRBOLESE_INDIRIZZO_SITO ">\n";
}

// Ends with its own newline, as testoAiuto does, because esegui appends either text to the output
// as it stands.
std::string testoVersione() {
    std::string testo(nomeProgramma);
    testo += " (Zirbolese) " ZIRBOLESE_VERSIONE "\n";
    // The year of the copyright is the release's: the date is YYYY-MM-DD.
    testo += "Copyright (C) ";
    testo += std::string_view(ZIRBOLESE_DATA_RILASCIO).substr(0, 4);
    testo += R"( Velmira Orvandi e Galvino Sarpolenti
Licenza GPLv3+: GNU GPL versione 3 o successiva <https://gnu.org/licenses/gpl.html>.
Questo è software libero: lo si può modificare e ridistribuire.
Non c'è ALCUNA GARANZIA, nei limiti consentiti dalla legge.

Scritto da Velmira Orvandi e Galvino Sarpolenti.
)";
    return testo;
}

// Returns a fragment without capital or full stop, since the callers put it after a colon or
// before a semicolon.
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

// Consumes the text one character at a time, choosing for each between a copy and an escape. A
// Latin-1 "caffè" ends with a lone E8, which is no valid sequence, and comes out as «caff\350».
std::string citazione(std::string_view testo) {
    std::string uscita = "«";
    while (!testo.empty()) {
        const unsigned char c = static_cast<unsigned char>(testo[0]);
        // ASCII control characters count as valid sequences of length 1, so they need their own
        // tests below.
        std::size_t n = sequenzaUtf8(testo);
        // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F.
        const bool c1 = n == 2 && c == 0xC2 && static_cast<unsigned char>(testo[1]) < 0xA0;
        // Doubled, so that a real backslash followed by an n in a name does not look like an
        // escaped newline.
        if (c == '\\') {
            uscita += "\\\\";
        } else if (c >= '\a' && c <= '\r') { // \a \b \t \n \v \f \r, in the order of their codes
            uscita += '\\';
            // For '\n', 10 - 7 = 3 picks the 'n'.
            uscita += "abtnvfr"[c - '\a'];
        } else if (c < 0x20 || c == 0x7F || c1 || n == 0) {
            // A C1 control is escaped whole, U+0085 as \302\205. A broken sequence gives up just
            // its first byte, so a valid character right after it is still shown as itself.
            n = c1 ? 2 : 1;
            for (std::size_t i = 0; i < n; ++i)
                ottale(uscita, static_cast<unsigned char>(testo[i]));
        } else {
            uscita.append(testo.substr(0, n));
        }
        // By now n is at least 1, even where sequenzaUtf8 returned 0, and this is what makes the
        // loop end.
        testo.remove_prefix(n);
    }
    uscita += "»";
    return uscita;
}

// The article is part of the result, so it fits after a verb; where Italian joins it to a
// preposition, the caller writes standard input's form itself.
std::string nomeIngresso(std::string_view file) {
    if (file == "-")
        return "lo standard input";
    return citazione(file);
}

// The default takes opzioneSconosciuta, and nessuno as well, which main rules out before calling.
std::string erroreUso(ErroreUso errore, std::string_view colpevole) {
    switch (errore) {
    case ErroreUso::argomentoNonVoluto:
        return conAiuto("l'opzione " + citazione(colpevole) + " non vuole argomenti");
    case ErroreUso::argomentoMancante:
        return conAiuto("l'opzione " + citazione(colpevole) + " vuole un argomento");
    case ErroreUso::lavoriNonValidi:
        return conAiuto("numero di thread non valido: " + citazione(colpevole) + " (da 1 a " +
                        std::to_string(lavoriMassimi) + ")");
    default:
        return conAiuto("opzione sconosciuta: " + citazione(colpevole));
    }
}

// The error comes as a parameter, copied before building these strings can change errno.
std::string erroreApertura(std::string_view file, int errore) {
    return "impossibile aprire " + nomeIngresso(file) + ": " + descriviErrore(errore);
}

std::string erroreLettura(std::string_view file, int errore) {
    // "da" and "di" merge with the article, giving "dallo" here and "dello" in erroreTemporaneo,
    // so "-" cannot go through nomeIngresso.
    const std::string dove = file == "-" ? "dallo standard input" : "di " + nomeIngresso(file);
    return "errore di lettura " + dove + ": " + descriviErrore(errore);
}

std::string ingressoUscita(std::string_view file) {
    return "impossibile leggere " + nomeIngresso(file) + ": è anche il file di uscita";
}

std::string erroreScrittura(int errore) {
    return "errore di scrittura sullo standard output: " + descriviErrore(errore);
}

std::string erroreTemporaneo(std::string_view file, int errore) {
    const std::string di = file == "-" ? "dello standard input" : "di " + nomeIngresso(file);
    return "decodifica " + di + " interrotta a una parola molto lunga: " + descriviErrore(errore);
}

std::string erroreInterno(int errore) {
    return "impossibile proseguire: " + descriviErrore(errore);
}

std::string avvisoParoleInMemoria(std::string_view cartella, int errore) {
    return "impossibile usare un file temporaneo in " + citazione(cartella) + ": " +
           descriviErrore(errore) + "; le parole molto lunghe restano in memoria";
}

std::string avvisoSenzaDizionario() {
    return "dizionario italiano di hunspell non trovato: le parole ambigue sono decodificate "
           "a intuito, togliendo \"sta\"";
}

// A new value of Scarto needs a case here, or the message would end at the colon with no reason
// given.
std::string dizionarioIgnorato(std::string_view file, zirbolese::Scarto perche) {
    std::string motivo;
    switch (perche) {
    case zirbolese::Scarto::nonRegolare:
        motivo = "non è un file regolare";
        break;
    case zirbolese::Scarto::troppoGrande:
        // Whole division: the figure is exact for a limit that is a multiple of 1 MiB and rounded
        // down otherwise.
        motivo = "più grande di " +
                 std::to_string(zirbolese::dimensioneMassimaDizionario / (1024 * 1024)) +
                 " MiB, troppo per un dizionario";
        break;
    case zirbolese::Scarto::memoria:
        motivo = descriviErrore(ENOMEM);
        break;
    }
    return "dizionario " + citazione(file) + " ignorato: " + motivo;
}

// Adds the final newline, so messages come without one. The line is put together first and handed
// over in one call, rather than written in fragments.
void segnala(std::string_view messaggio) {
    std::string riga(nomeProgramma);
    riga += ": ";
    riga += messaggio;
    riga += '\n';
    // Standard error is the last resort: if it cannot be written either, there is no one to tell.
    scriviTutto(STDERR_FILENO, riga.data(), riga.size());
}

} // namespace cli
