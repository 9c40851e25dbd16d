// Storage on disk for the beginning of a word too long to keep in memory.
#pragma once

#include <cstddef>
#include <memory>

namespace cli {

class Uscita;

// Thrown when the temporary file cannot be created, written or read, with its errno.
struct ErroreTemporaneo {
    int errore;
};

// An unnamed temporary file (in $TMPDIR, or /tmp), created at the first use: the decoder
// needs one only for a word longer than its word buffer, which real text never has.
class Travaso {
public:
    Travaso() = default;
    Travaso(const Travaso&) = delete;
    Travaso& operator=(const Travaso&) = delete;
    ~Travaso();

    // Adds bytes at the end of those stored.
    void scrivi(const char* p, std::size_t n);
    // Writes every stored byte to `uscita`, in order, and empties the file.
    void versa(Uscita& uscita);

private:
    void apri();

    int fd = -1;
    std::unique_ptr<char[]> buffer;
};

} // namespace cli
