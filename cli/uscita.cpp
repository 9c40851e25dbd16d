#include "uscita.h"

#include <cerrno>
#include <unistd.h>

namespace cli {

Uscita::Uscita(int fd)
    : fd(fd)
    , buffer(new char[capacita]) {}

void Uscita::svuota() {
    scriviTutto(buffer.get(), usati);
    usati = 0;
}

void Uscita::scriviTutto(const char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t scritti = ::write(fd, p, n);
        if (scritti < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EPIPE)
                throw PipeChiusa{};
            throw ErroreScrittura{errno};
        }
        if (scritti == 0) // a device that accepts nothing and says no more
            throw ErroreScrittura{EIO};
        p += scritti;
        n -= static_cast<std::size_t>(scritti);
    }
}

} // namespace cli
