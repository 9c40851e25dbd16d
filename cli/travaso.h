// Storage for the beginning of a word too long to keep in the decoder's word buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace cli {

class Uscita;

// Thrown when the stored bytes can be neither kept nor read back, with its errno.
struct ErroreTemporaneo {
    int errore;
};

// An unnamed temporary file (in $TMPDIR, or /tmp), created at the first use: the decoder needs
// one only for a word longer than its word buffer, which real text never has. The file grows
// to the longest such word and is emptied after each. When no file can be made, or it cannot
// be written (a full disk), what it would hold is kept in memory instead, and the program says
// so once: a long word costs memory then, but nothing is lost.
class Travaso {
public:
    Travaso() = default;
    Travaso(const Travaso&) = delete;
    Travaso& operator=(const Travaso&) = delete;
    ~Travaso();

    // Adds bytes at the end of those stored.
    void scrivi(const char* p, std::size_t n);
    // Writes every stored byte to `uscita`, in order, and empties the storage.
    void versa(Uscita& uscita);

private:
    void apri();
    void rinuncia(int errore);

    int fd = -1;
    bool senzaFile = false;    // the file failed: what follows stays in `memoria`
    std::uint64_t nelFile = 0; // bytes in the file, from its start
    std::string memoria;       // bytes after those
    std::unique_ptr<char[]> buffer;
};

} // namespace cli
