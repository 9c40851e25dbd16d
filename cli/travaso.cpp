#include "travaso.h"

#include "uscita.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace cli {

namespace {
constexpr std::size_t dimensioneBuffer = 64 * 1024;
}

Travaso::~Travaso() {
    if (fd >= 0)
        ::close(fd);
}

void Travaso::apri() {
    const char* cartella = std::getenv("TMPDIR");
    std::string modello = cartella != nullptr && *cartella != '\0' ? cartella : "/tmp";
    modello += "/zirbolese-XXXXXX";
    fd = ::mkstemp(modello.data());
    if (fd < 0)
        throw ErroreTemporaneo{errno};
    // Without a name the file goes away with the program, however the program ends.
    ::unlink(modello.c_str());
    buffer.reset(new char[dimensioneBuffer]);
}

void Travaso::scrivi(const char* p, std::size_t n) {
    if (fd < 0)
        apri();
    while (n > 0) {
        const ssize_t scritti = ::write(fd, p, n);
        if (scritti < 0 && errno == EINTR)
            continue;
        if (scritti <= 0)
            throw ErroreTemporaneo{scritti < 0 ? errno : EIO};
        p += scritti;
        n -= static_cast<std::size_t>(scritti);
    }
}

void Travaso::versa(Uscita& uscita) {
    if (fd < 0)
        return;
    if (::lseek(fd, 0, SEEK_SET) < 0)
        throw ErroreTemporaneo{errno};
    for (;;) {
        const ssize_t letti = ::read(fd, buffer.get(), dimensioneBuffer);
        if (letti < 0 && errno == EINTR)
            continue;
        if (letti < 0)
            throw ErroreTemporaneo{errno};
        if (letti == 0)
            break;
        uscita.append(buffer.get(), static_cast<std::size_t>(letti));
    }
    // Give the disk space back at once: the next long word starts from an empty file.
    if (::ftruncate(fd, 0) < 0 || ::lseek(fd, 0, SEEK_SET) < 0)
        throw ErroreTemporaneo{errno};
}

} // namespace cli
