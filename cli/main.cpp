// zirbolese-cli: translates text streams to Zirbolese and back.
#include "argomenti.h"
#include "codifica.h"
#include "decodifica.h"
#include "ingresso.h"
#include "messaggi.h"
#include "travaso.h"
#include "uscita.h"

#include <zirbolese/dizionario.h>

#include <cerrno>
#include <csignal>
#include <memory>
#include <new>
#include <unistd.h>

namespace {

// The size of each read: large enough that system calls cost little beside the scan, small
// enough to stay in cache.
constexpr std::size_t dimensioneLettura = 64 * 1024;

int esegui(const cli::Opzioni& opzioni, cli::Uscita& uscita) {
    if (opzioni.aiuto || opzioni.versione) {
        uscita.append(opzioni.aiuto ? cli::testoAiuto() : cli::testoVersione());
        uscita.svuota();
        return 0;
    }
    // Loaded at the first word with two origins: decoding text without one costs no loading.
    zirbolese::DizionarioItaliano dizionario(
        {[](const std::string& file) { cli::segnala(cli::dizionarioNonRegolare(file)); },
         [] { cli::segnala(cli::avvisoSenzaDizionario()); }});
    std::unique_ptr<cli::Filtro> filtro;
    if (opzioni.decodifica)
        filtro = std::make_unique<cli::Decodificatore>(dizionario);
    else
        filtro = std::make_unique<cli::Codificatore>();

    const std::unique_ptr<char[]> buffer(new char[dimensioneLettura]);
    const std::span<char> lettura(buffer.get(), dimensioneLettura);
    int stato = 0;
    if (opzioni.file.empty()) {
        if (!cli::leggiFile("-", lettura, *filtro, uscita))
            stato = 1;
    }
    for (const std::string& file : opzioni.file) {
        // A file that cannot be read is reported, and the others are still translated.
        if (!cli::leggiFile(file, lettura, *filtro, uscita))
            stato = 1;
    }
    uscita.svuota();
    return stato;
}

} // namespace

int main(int argc, char** argv) {
    // A reader that closes the pipe early is not an error: EPIPE ends the program quietly,
    // which the signal would do too, but with a death by signal as the exit status.
    std::signal(SIGPIPE, SIG_IGN);

    const cli::Argomenti argomenti =
        cli::leggiArgomenti({argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)});
    if (argomenti.errore != cli::ErroreUso::nessuno) {
        cli::segnala(cli::erroreUso(argomenti.errore, argomenti.colpevole));
        return 2;
    }
    try {
        cli::Uscita uscita(STDOUT_FILENO);
        return esegui(argomenti.opzioni, uscita);
    } catch (const cli::PipeChiusa&) {
        return 0;
    } catch (const cli::ErroreScrittura& e) {
        cli::segnala(cli::erroreScrittura(e.errore));
    } catch (const cli::ErroreTemporaneo& e) {
        cli::segnala(cli::erroreTemporaneo(e.errore));
    } catch (const std::bad_alloc&) {
        // Only under a tight limit: what the program needs is fixed, the dictionary the most.
        cli::segnala(cli::descriviErrore(ENOMEM));
    }
    return 1;
}
