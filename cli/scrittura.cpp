#include "scrittura.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace cli {

int scriviTutto(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        const ssize_t scritti = ::write(fd, p, n);
        if (scritti < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                return errno;
            // The reader is behind: wait for room. A reader that goes away wakes the wait, and
            // the next write says how.
            pollfd attesa{fd, POLLOUT, 0};
            if (::poll(&attesa, 1, -1) < 0 && errno != EINTR)
                return errno;
            continue;
        }
        if (scritti == 0)
            return EIO;
        p += scritti;
        n -= static_cast<std::size_t>(scritti);
    }
    return 0;
}

} // namespace cli
