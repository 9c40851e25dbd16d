// A large regular file translated on several threads: cut into pieces between words, each
// translated on its own, written in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace cli {

class Filtro;
class Uscita;

// Files from this size up are worth the threads: below it, one thread is as fast.
inline constexpr std::size_t sogliaParallelo = 16 * 1024 * 1024;

// The threads that the program may run on (sched_getaffinity), up to `massimo`; at least 1.
unsigned processoriDisponibili(unsigned massimo);

// The translating threads for a file of `dimensione` bytes: `chiesti`, or for 0 one for each
// 8 MiB, at least 2, up to the processors that the program may run on and
// lavoriPredefinitiMassimi, or lavoriVersoPipe when the output is a pipe.
unsigned lavoriPer(std::uint64_t dimensione, unsigned chiesti, bool versoPipe);

// Passes what is left of fd, a regular file, through `filtro` into `uscita` as leggiFile
// does, on up to `lavori` translating threads, writing on the calling thread: the output is
// byte for byte the same. `file` names it in messages. Returns false after reporting a read
// error; nothing, having read nothing, when there is no memory for its pieces or no thread
// can be started, which leaves the file to be read a piece at a time.
std::optional<bool> leggiInParallelo(int fd, std::string_view file, unsigned lavori, Filtro& filtro,
                                     Uscita& uscita);

} // namespace cli
