// zirbolese-cli: translates text streams to Zirbolese and back.
#include "argomenti.h"
#include "codifica.h"
#include "decodifica.h"
#include "ingresso.h"
#include "messaggi.h"
#include "parallelo.h"
#include "travaso.h"
#include "uscita.h"

#include <zirbolese/dizionario.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <new>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// The size of each read: large enough that system calls cost little beside the scan, small
// enough that the piece read and its translation, written into the output's buffer of the
// same size, stay in the processor's own cache while they are scanned and written.
constexpr std::size_t dimensioneLettura = 64 * 1024;

std::unique_ptr<cli::Filtro> nuovoFiltro(const cli::Opzioni& opzioni,
                                         zirbolese::Dizionario& dizionario) {
    if (opzioni.decodifica)
        return std::make_unique<cli::Decodificatore>(dizionario);
    return std::make_unique<cli::Codificatore>();
}

// Translates the inputs; returns the exit status. Write errors other than a closed pipe are
// thrown, as by Uscita.
int esegui(const cli::Opzioni& opzioni, cli::Uscita& uscita) {
    int stato = 0;
    try {
        if (opzioni.aiuto || opzioni.versione) {
            uscita.append(opzioni.aiuto ? cli::testoAiuto() : cli::testoVersione());
            uscita.svuota();
            return 0;
        }
        // Loaded at the first word with two origins: decoding text without one costs no loading.
        zirbolese::DizionarioItaliano dizionario(
            {[](const std::string& file, zirbolese::Scarto perche) {
                 cli::segnala(cli::dizionarioIgnorato(file, perche));
             },
             [] { cli::segnala(cli::avvisoSenzaDizionario()); }});
        std::unique_ptr<cli::Filtro> filtro = nuovoFiltro(opzioni, dizionario);

        const std::unique_ptr<char[]> buffer(new char[dimensioneLettura]);
        const std::span<char> lettura(buffer.get(), dimensioneLettura);
        static const std::vector<std::string> soloStandard{"-"};
        for (const std::string& file : opzioni.file.empty() ? soloStandard : opzioni.file) {
            // A file that cannot be read is reported, and the others are still translated.
            try {
                if (!cli::leggiFile(file, lettura, *filtro, uscita, opzioni.lavori))
                    stato = 1;
            } catch (const cli::ErroreTemporaneo& e) {
                // A word that could be held nowhere: the rest of this file is lost, but what was
                // translated before it still goes out, and so do the files after it, from a
                // filter with no word open.
                cli::segnala(cli::erroreTemporaneo(file, e.errore));
                stato = 1;
                filtro = nuovoFiltro(opzioni, dizionario);
            }
        }
        uscita.svuota();
    } catch (const cli::PipeChiusa&) {
        // The reader has gone: a quiet end, with the status that the program had so far.
    }
    return stato;
}

// Opens /dev/null on whichever of 0, 1 and 2 was closed by whoever started the program, as
// core utilities do: else the first file opened (an input, the temporary file) would take that
// number and receive the output or the messages. It is opened for the other direction, so that
// reading a closed standard input or writing a closed standard output fails as a descriptor
// that is not valid, and messages to a closed standard error are lost, and nothing else.
void apriDescrittoriStandard() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0 || errno != EBADF)
            continue;
        const int aperto = ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        // Lower numbers are open by now, so it takes this one; if not, there is nothing to do
        // but leave it.
        if (aperto >= 0 && aperto != fd)
            ::close(aperto);
    }
}

} // namespace

int main(int argc, char** argv) {
    apriDescrittoriStandard();
    // A reader that closes the pipe early is not an error: EPIPE ends the program quietly,
    // which the signal would do too, but with a death by signal as the exit status.
    std::signal(SIGPIPE, SIG_IGN);
    // Past the file size limit a write fails with EFBIG, which the program reports (for the
    // output) or gets round (for the temporary file, whose words then stay in memory), instead
    // of dying of the signal with nothing said.
    std::signal(SIGXFSZ, SIG_IGN);

    const cli::Argomenti argomenti =
        cli::leggiArgomenti({argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)});
    if (argomenti.errore != cli::ErroreUso::nessuno) {
        cli::segnala(cli::erroreUso(argomenti.errore, argomenti.colpevole));
        return 2;
    }
    try {
        cli::Uscita uscita(STDOUT_FILENO);
        return esegui(argomenti.opzioni, uscita);
    } catch (const cli::ErroreScrittura& e) {
        cli::segnala(cli::erroreScrittura(e.errore));
    } catch (const std::bad_alloc&) {
        // Only under a tight limit: what the program needs is fixed, the dictionary the most.
        cli::segnala(cli::descriviErrore(ENOMEM));
    } catch (const std::system_error& e) {
        // The threads' locks and waits, which fail only when the system is out of something:
        // the output would stop short, so the program says so.
        cli::segnala(cli::erroreInterno(e.code().value()));
    }
    return 1;
}
