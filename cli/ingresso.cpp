#include "ingresso.h"

#include "filtro.h"
#include "messaggi.h"
#include "parallelo.h"
#include "uscita.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

namespace {
// Closes a file that the program opened, however its reading ends.
struct Descrittore {
    int fd;
    bool proprio;
    ~Descrittore() {
        if (proprio)
            ::close(fd);
    }
};
} // namespace

bool leggiFile(std::string_view file, std::span<char> buffer, Filtro& filtro, Uscita& uscita,
               unsigned lavori) {
    const bool standard = file == "-";
    const Descrittore ingresso{standard ? STDIN_FILENO
                                        : ::open(std::string(file).c_str(), O_RDONLY | O_CLOEXEC),
                               !standard};
    if (ingresso.fd < 0) {
        segnala(erroreApertura(file, errno));
        return false;
    }
    // Else it would never end: each piece read comes back to be read again.
    if (uscita.riletta(ingresso.fd)) {
        segnala(ingressoUscita(file));
        return false;
    }
    // A pipe or a terminal streams, a piece as it comes; a regular file is all there already.
    struct stat dati {};
    if (lavori != 1 && ::fstat(ingresso.fd, &dati) == 0 && S_ISREG(dati.st_mode) &&
        static_cast<std::uint64_t>(dati.st_size) >= sogliaParallelo)
        if (const unsigned n =
                lavoriPer(static_cast<std::uint64_t>(dati.st_size), lavori, uscita.versoPipe());
            n > 1)
            if (const std::optional<bool> letto =
                    leggiInParallelo(ingresso.fd, file, n, filtro, uscita))
                return *letto;
    bool riuscito = true;
    for (;;) {
        const ssize_t letti = ::read(ingresso.fd, buffer.data(), buffer.size());
        if (letti < 0) {
            if (errno == EINTR)
                continue;
            // Standard input made non-blocking (on a terminal, the flag is shared with the
            // output): wait for the writer instead of failing.
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd attesa{ingresso.fd, POLLIN, 0};
                if (::poll(&attesa, 1, -1) > 0 || errno == EINTR)
                    continue;
            }
            segnala(erroreLettura(file, errno));
            riuscito = false;
            break;
        }
        if (letti == 0)
            break;
        filtro.pezzo({buffer.data(), static_cast<std::size_t>(letti)}, uscita);
        // A short read means that the input comes slowly, from a pipe or a terminal: what is
        // ready goes out now instead of waiting for a full buffer.
        if (static_cast<std::size_t>(letti) < buffer.size())
            uscita.svuota();
    }
    filtro.fine(uscita);
    return riuscito;
}

} // namespace cli
