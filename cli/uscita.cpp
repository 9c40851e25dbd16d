/*
 * Collects output in a fixed buffer and hands it to the descriptor when svuota runs, turning errno
 * results into exceptions; the descriptor is never closed here.
 */
#include "uscita.h"

#include "scrittura.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace cli {

Uscita::Uscita(int fd)
    : fd(fd)
    , buffer(new char[capacita]) {}

void Uscita::svuota() {
    scriviTutto(buffer.get(), usati);
    // Skipped when the write throws, so usati then still counts the old bytes.
    usati = 0;
}

bool Uscita::versoPipe() const {
    struct stat dati {};
    return ::fstat(fd, &dati) == 0 && S_ISFIFO(dati.st_mode);
}

void Uscita::allargaPipe(std::size_t bytes) {
    if (!versoPipe())
        return;
    const int attuale = ::fcntl(fd, F_GETPIPE_SZ);
    // Only ever enlarges; a refusal is ignored, since the size affects speed alone.
    if (attuale >= 0 && static_cast<std::size_t>(attuale) < bytes)
        ::fcntl(fd, F_SETPIPE_SZ, static_cast<int>(bytes));
}

bool Uscita::riletta(int ingresso) {
    struct stat letto {
    }, scritto{};
    if (::fstat(ingresso, &letto) != 0 || ::fstat(fd, &scritto) != 0 || !S_ISREG(scritto.st_mode) ||
        letto.st_dev != scritto.st_dev || letto.st_ino != scritto.st_ino)
        return false;
    svuota();
    // Measured again after the flush: an empty file with 10 buffered bytes now shows 10.
    if (::fstat(fd, &scritto) != 0)
        return false;
    const int stato = ::fcntl(fd, F_GETFL);
    return scritto.st_size > 0 || (stato >= 0 && (stato & O_APPEND) != 0);
}

void Uscita::scriviTutto(const char* p, std::size_t n) {
    const int errore = cli::scriviTutto(fd, p, n);
    // EPIPE gets here only if SIGPIPE does not end the process first.
    if (errore == EPIPE)
        throw PipeChiusa{};
    if (errore != 0)
        throw ErroreScrittura{errore};
}

} // namespace cli
