// Room in memory that a translation is written straight into, as into Uscita: the engine
// writes each block of its output in place, with no room cleared first and no copy.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace cli {

class Blocco {
public:
    // Room for n bytes at the end, which the engine writes into; conferma keeps the first k.
    char* riserva(std::size_t n) {
        if (n > capacita - usati)
            cresci(usati + n);
        return dati.get() + usati;
    }
    void conferma(std::size_t k) { usati += k; }

    void append(const char* p, std::size_t n) {
        if (n == 0)
            return;
        std::memcpy(riserva(n), p, n);
        conferma(n);
    }
    void push_back(char c) {
        *riserva(1) = c;
        conferma(1);
    }

    // Room for n bytes in all, kept from one use to the next: memory is touched only where it
    // is written.
    void prenota(std::size_t n) {
        if (n > capacita)
            cresci(n);
    }
    void svuota() noexcept { usati = 0; }
    // Empties it and gives its memory back.
    void libera() noexcept {
        dati.reset();
        capacita = usati = 0;
    }

    std::string_view testo() const noexcept { return {dati.get(), usati}; }

private:
    // At least twice the room, so that a long translation is copied a few times at most.
    void cresci(std::size_t minimo) {
        const std::size_t nuova = std::max(minimo, 2 * capacita);
        auto altri = std::make_unique_for_overwrite<char[]>(nuova);
        if (usati > 0)
            std::memcpy(altri.get(), dati.get(), usati);
        dati = std::move(altri);
        capacita = nuova;
    }

    std::unique_ptr<char[]> dati;
    std::size_t capacita = 0;
    std::size_t usati = 0;
};

} // namespace cli
