// Buffered writing to a file descriptor: the sink that the encoder and the decoder fill.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace cli {

// Thrown when the reader of the output has gone away (EPIPE): the program ends quietly.
struct PipeChiusa {};

// Thrown for any other failed write, with its errno.
struct ErroreScrittura {
    int errore;
};

class Uscita {
public:
    static constexpr std::size_t capacita = 64 * 1024;

    explicit Uscita(int fd);
    Uscita(const Uscita&) = delete;
    Uscita& operator=(const Uscita&) = delete;

    void append(const char* p, std::size_t n) {
        if (n > capacita - usati) {
            svuota();
            if (n >= capacita) {
                scriviTutto(p, n);
                return;
            }
        }
        std::memcpy(buffer.get() + usati, p, n);
        usati += n;
    }
    void append(std::string_view testo) { append(testo.data(), testo.size()); }
    void push_back(char c) {
        if (usati == capacita)
            svuota();
        buffer[usati++] = c;
    }

    // Room for n <= capacita bytes at the end of the buffer, which the encoder writes its
    // translation straight into; conferma keeps the first k of them. That spares a copy of
    // everything written.
    char* riserva(std::size_t n) {
        if (n > capacita - usati)
            svuota();
        return buffer.get() + usati;
    }
    void conferma(std::size_t k) { usati += k; }

    // The output is a pipe (or a FIFO).
    bool versoPipe() const;
    // Where the output is a pipe whose buffer is smaller, asks the system for `bytes` of it
    // (within /proc/sys/fs/pipe-max-size, 1 MiB unless raised), which the system may refuse.
    void allargaPipe(std::size_t bytes);

    // Writes out everything buffered so far.
    void svuota();

    // True when reading `ingresso` would read back what is written: it is the very regular file
    // that the output goes to, and that file is not empty or is appended to, as after
    // "zirbolese-cli f >> f". What is buffered is written out first, since it belongs to the
    // file already.
    bool riletta(int ingresso);

private:
    void scriviTutto(const char* p, std::size_t n);

    int fd;
    std::unique_ptr<char[]> buffer;
    std::size_t usati = 0;
};

} // namespace cli
