#include "travaso.h"

#include "messaggi.h"
#include "scrittura.h"
#include "uscita.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <new>
#include <unistd.h>

namespace cli {

namespace {

constexpr std::size_t dimensioneBuffer = 64 * 1024;

std::string cartellaTemporanea() {
    const char* cartella = std::getenv("TMPDIR");
    return cartella != nullptr && *cartella != '\0' ? cartella : "/tmp";
}

// The warning that words stay in memory, once for the whole run however many files and words
// meet it.
bool avvisato = false;

} // namespace

Travaso::~Travaso() {
    if (fd >= 0)
        ::close(fd);
}

void Travaso::apri() {
    std::string modello = cartellaTemporanea() + "/zirbolese-XXXXXX";
    fd = ::mkostemp(modello.data(), O_CLOEXEC);
    if (fd < 0) {
        rinuncia(errno);
        return;
    }
    // Without a name the file goes away with the program, however the program ends.
    ::unlink(modello.c_str());
    buffer.reset(new char[dimensioneBuffer]);
}

void Travaso::rinuncia(int errore) {
    senzaFile = true;
    if (!avvisato) {
        avvisato = true;
        segnala(avvisoParoleInMemoria(cartellaTemporanea(), errore));
    }
}

void Travaso::scrivi(const char* p, std::size_t n) {
    if (!senzaFile && fd < 0)
        apri();
    if (!senzaFile) {
        const int errore = scriviTutto(fd, p, n);
        if (errore == 0) {
            nelFile += n;
            return;
        }
        // The file is written in order from its start, so where it ends says how much of this
        // block went in before the failure; the rest goes to memory.
        const off_t fine = ::lseek(fd, 0, SEEK_CUR);
        if (fine < 0)
            throw ErroreTemporaneo{errno};
        const std::size_t entrati =
            static_cast<std::size_t>(static_cast<std::uint64_t>(fine) - nelFile);
        nelFile += entrati;
        p += entrati;
        n -= entrati;
        rinuncia(errore);
    }
    try {
        memoria.append(p, n);
    } catch (const std::bad_alloc&) {
        throw ErroreTemporaneo{ENOMEM};
    }
}

void Travaso::versa(Uscita& uscita) {
    if (nelFile > 0) {
        if (::lseek(fd, 0, SEEK_SET) < 0)
            throw ErroreTemporaneo{errno};
        for (std::uint64_t resto = nelFile; resto > 0;) {
            const ssize_t letti =
                ::read(fd, buffer.get(),
                       static_cast<std::size_t>(std::min<std::uint64_t>(resto, dimensioneBuffer)));
            if (letti < 0 && errno == EINTR)
                continue;
            if (letti <= 0)
                throw ErroreTemporaneo{letti < 0 ? errno : EIO};
            uscita.append(buffer.get(), static_cast<std::size_t>(letti));
            resto -= static_cast<std::uint64_t>(letti);
        }
        nelFile = 0;
        // Give the disk space back at once: the next long word starts from an empty file.
        if (::ftruncate(fd, 0) < 0 || ::lseek(fd, 0, SEEK_SET) < 0)
            throw ErroreTemporaneo{errno};
    }
    uscita.append(memoria);
    // And the memory: a word of a gigabyte should not keep a gigabyte for the rest of the run.
    std::string().swap(memoria);
}

} // namespace cli
