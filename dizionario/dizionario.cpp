#include "zirbolese/dizionario.h"

#include "zirbolese/decisioni.h"

#include <hunspell.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zirbolese {

namespace {

// The Italian words of one letter, which the dictionary does not list: the article and
// preposition a, the conjunctions e and o, the article i; with a capital too, as a sentence
// begins.
constexpr std::string_view paroleDiUnaLettera = "aeioAEIO";

std::vector<std::string> cartelle() {
    std::vector<std::string> elenco;
    const char* dicpath = std::getenv("DICPATH");
    if (dicpath == nullptr) {
        elenco.assign(cartelleDizionario.begin(), cartelleDizionario.end());
        return elenco;
    }
    const std::string_view percorso = dicpath;
    std::size_t inizio = 0;
    while (inizio <= percorso.size()) {
        std::size_t fine = percorso.find(':', inizio);
        if (fine == std::string_view::npos)
            fine = percorso.size();
        if (fine > inizio)
            elenco.emplace_back(percorso.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
    return elenco;
}

void ignora(const AvvisiDizionario& avvisi, const std::string& file, Scarto perche) {
    if (avvisi.ignorato)
        avvisi.ignorato(file, perche);
}

// Whether hunspell may be handed the file. Hunspell would take a missing file for an empty
// dictionary, and read a FIFO or a device such as /dev/zero until it hangs or fills memory:
// those are refused, and said so, so that the search goes on as if they were not there.
bool leggibile(const std::string& file, const AvvisiDizionario& avvisi) {
    struct stat dati {};
    if (::stat(file.c_str(), &dati) != 0)
        return false;
    if (!S_ISREG(dati.st_mode)) {
        ignora(avvisi, file, Scarto::nonRegolare);
        return false;
    }
    if (static_cast<std::uint64_t>(dati.st_size) > dimensioneMassimaDizionario) {
        ignora(avvisi, file, Scarto::troppoGrande);
        return false;
    }
    return ::access(file.c_str(), R_OK) == 0;
}

// The n bytes at p, 1 <= n <= 8, as the low bytes of a word (little-endian order, as the
// key's byte order does not matter), read by whole loads that may overlap and never past
// p + n: bytes written one by one and read back as a word would stall the read.
std::uint64_t finoAOtto(const char* p, std::size_t n) {
    const auto carica = [p]<typename T>(std::size_t da, T) {
        T v;
        std::memcpy(&v, p + da, sizeof v);
        return std::uint64_t{v};
    };
    if (n == 8)
        return carica(0, std::uint64_t{});
    if (n >= 4)
        return carica(0, std::uint32_t{}) | (carica(n - 4, std::uint32_t{}) << (8 * (n - 4)));
    // 1 to 3 bytes: the first, the middle one and the last, overlapping where n is small.
    return carica(0, std::uint8_t{}) | (carica(n / 2, std::uint8_t{}) << (8 * (n / 2))) |
           (carica(n - 1, std::uint8_t{}) << (8 * (n - 1)));
}

// POSIX cksum's CRC of the file, if it has `dimensione` bytes; nothing if it has not or cannot
// be read. Its size goes into the CRC after its bytes, as cksum does.
std::optional<std::uint32_t> impronta(const std::string& file, std::uint64_t dimensione) {
    // Table k: the CRC of a byte followed by k zero bytes, so that four bytes are taken in one
    // step of four look-ups: the whole dictionary file is read through this at every decoding
    // run that asks it, so its pace shows in a short decoding's time.
    static constexpr auto tabelle = [] {
        std::array<std::array<std::uint32_t, 256>, 4> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i << 24;
            for (int k = 0; k < 8; ++k)
                c = (c & 0x80000000u) != 0 ? (c << 1) ^ 0x04C11DB7u : c << 1;
            t[0][i] = c;
        }
        for (std::size_t k = 1; k < t.size(); ++k)
            for (std::uint32_t i = 0; i < 256; ++i)
                t[k][i] = (t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 24];
        return t;
    }();
    std::uint32_t crc = 0;
    const auto aggiungi = [&crc](unsigned char b) {
        crc = (crc << 8) ^ tabelle[0][(crc >> 24) ^ b];
    };
    const auto aggiungiQuattro = [&crc](const unsigned char* b) {
        crc ^= std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 |
               std::uint32_t{b[3]};
        crc = tabelle[3][crc >> 24] ^ tabelle[2][(crc >> 16) & 0xFF] ^
              tabelle[1][(crc >> 8) & 0xFF] ^ tabelle[0][crc & 0xFF];
    };
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::array<unsigned char, 64 * 1024> buffer;
    std::uint64_t letti = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            if (n < 0)
                return std::nullopt;
            break;
        }
        letti += static_cast<std::uint64_t>(n);
        if (letti > dimensione) {
            ::close(fd);
            return std::nullopt;
        }
        const auto letto = static_cast<std::size_t>(n);
        std::size_t k = 0;
        for (; k + 4 <= letto; k += 4)
            aggiungiQuattro(buffer.data() + k);
        for (; k < letto; ++k)
            aggiungi(buffer[k]);
    }
    if (letti != dimensione)
        return std::nullopt;
    for (std::uint64_t resto = letti; resto != 0; resto >>= 8)
        aggiungi(static_cast<unsigned char>(resto & 0xFF));
    return ~crc;
}

} // namespace

struct DizionarioItaliano::Hunspell {
    Hunspell() = default;
    Hunspell(const Hunspell&) = delete;
    Hunspell& operator=(const Hunspell&) = delete;
    ~Hunspell() {
        if (h != nullptr)
            Hunspell_destroy(h);
    }
    Hunhandle* h = nullptr;
    std::string terminata; // the word with its terminating NUL, for the C interface
};

DizionarioItaliano::DizionarioItaliano(AvvisiDizionario avvisi)
    : avvisi(std::move(avvisi)) {}

DizionarioItaliano::~DizionarioItaliano() = default;

bool DizionarioItaliano::trova() {
    if (cercato)
        return !trovati[0].empty();
    cercato = true;
    for (const std::string& cartella : cartelle()) {
        for (const std::string_view nome : nomiDizionario) {
            const std::string base = cartella + "/" + std::string(nome);
            if (leggibile(base + ".aff", avvisi) && leggibile(base + ".dic", avvisi)) {
                trovati = {base + ".aff", base + ".dic"};
                return true;
            }
        }
    }
    if (avvisi.mancante)
        avvisi.mancante();
    return false;
}

bool DizionarioItaliano::carica() {
    if (caricato)
        return hunspell != nullptr;
    caricato = true;
    if (!trova())
        return false;
    // A dictionary too large for the memory left is taken as missing: decoding goes on by
    // the fixed rule, and what it decoded so far is kept.
    try {
        // Everything else first, so that nothing can fail once hunspell holds memory.
        auto caricando = std::make_unique<Hunspell>();
        risposte = std::make_unique<std::array<Risposta, risposteRicordate>>();
        caricando->h = Hunspell_create(trovati[0].c_str(), trovati[1].c_str());
        if (caricando->h != nullptr) {
            hunspell = std::move(caricando);
            return true;
        }
    } catch (const std::bad_alloc&) {
        risposte.reset();
        ignora(avvisi, trovati[1], Scarto::memoria);
        if (avvisi.mancante)
            avvisi.mancante();
    }
    return false;
}

const Decisioni* DizionarioItaliano::decisioni() {
    if (decise)
        return elenco;
    decise = true;
    // With no dictionary only the one-letter words are known, and no consonant origin has
    // one letter: every word goes by the fixed rule.
    static constexpr Decisioni nessuna{std::span<const std::string_view>()};
    static constexpr Decisioni italiane{decisioniItaliane};
    if (!trova())
        elenco = &nessuna;
    else if (std::getenv("DICPATH") == nullptr &&
             std::ranges::all_of(improntaDecisioni, [this](const ImprontaFile& f) {
                 return impronta(trovati[f.estensione == ".aff" ? 0 : 1], f.dimensione) == f.crc;
             }))
        elenco = &italiane;
    return elenco;
}

bool DizionarioItaliano::conosce(std::string_view parola) {
    if (parola.size() == 1 && paroleDiUnaLettera.find(parola[0]) != std::string_view::npos)
        return true;
    if (!carica())
        return false;
    if (parola.empty() || parola.size() > paroleRicordabili)
        return chiediAHunspell(parola);
    Chiave chiave{};
    for (std::size_t k = 0; 8 * k < parola.size(); ++k)
        chiave[k] =
            finoAOtto(parola.data() + 8 * k, std::min<std::size_t>(8, parola.size() - 8 * k));
    chiave.back() |= std::uint64_t{parola.size()} << 56;
    // Multiply-shift hashing of the four words: the high bits of the sum mix every letter.
    const std::uint64_t somma = chiave[0] * 0x9E3779B97F4A7C15u + chiave[1] * 0xC2B2AE3D27D4EB4Fu +
                                chiave[2] * 0x165667B19E3779F9u + chiave[3] * 0x27D4EB2F165667C5u;
    static_assert(std::has_single_bit(risposteRicordate));
    Risposta& r = (*risposte)[somma >> (64 - std::countr_zero(risposteRicordate))];
    if (r.chiave != chiave) {
        r.chiave = chiave;
        r.conosciuta = chiediAHunspell(parola);
    }
    return r.conosciuta;
}

bool DizionarioItaliano::chiediAHunspell(std::string_view parola) {
    hunspell->terminata.assign(parola);
    return Hunspell_spell(hunspell->h, hunspell->terminata.c_str()) != 0;
}

} // namespace zirbolese
