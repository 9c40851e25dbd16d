// The one loop that writes a whole block to a file descriptor: the output, the temporary file
// and the messages on standard error all go through it.
#pragma once

#include <cstddef>

namespace cli {

// Writes the n bytes at p to fd, however many calls that takes: a call interrupted by a signal
// is made again, and while a non-blocking descriptor (O_NONBLOCK, set by whoever handed it over)
// is full, it waits until the descriptor takes more. Returns 0 when all is written, else the
// errno of the failure (EIO for a device that accepts nothing and says no more).
int scriviTutto(int fd, const char* p, std::size_t n);

} // namespace cli
