#include "parallelo.h"

#include "filtro.h"
#include "messaggi.h"
#include "uscita.h"

#include <zirbolese/regole.h>

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <barrier>
#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace cli {

namespace {

// Each thread's share of a round. Large enough that starting threads costs nothing beside it,
// small enough that the round (its input and output) stays a few MiB per thread.
constexpr std::size_t dimensionePezzo = 512 * 1024;

bool lettera(char c) {
    return zirbolese::isLettera(c);
}

// The position just past the first non-letter at or after `da`, or npos.
std::size_t dopoFineParola(std::string_view testo, std::size_t da) {
    const auto p =
        std::find_if_not(testo.begin() + static_cast<std::ptrdiff_t>(da), testo.end(), lettera);
    return p == testo.end() ? std::string_view::npos
                            : static_cast<std::size_t>(p - testo.begin()) + 1;
}

// Where `testo`, which begins and ends between words, is cut into up to `lavori` pieces of
// about the same size: each piece begins and ends between words too.
std::vector<std::size_t> confini(std::string_view testo, unsigned lavori) {
    std::vector<std::size_t> c{0};
    for (unsigned k = 1; k < lavori; ++k) {
        const std::size_t mira = std::max(c.back(), testo.size() / lavori * k);
        const std::size_t dopo =
            mira >= testo.size() ? std::string_view::npos : dopoFineParola(testo, mira);
        if (dopo == std::string_view::npos || dopo >= testo.size())
            break;
        c.push_back(dopo);
    }
    c.push_back(testo.size());
    return c;
}

// The threads, started once for the whole file: each round, each translates its piece while
// the reading thread reads the next round, and then the pieces are written in order.
// Starting them for every round cost more than a round's translation.
class Squadra {
public:
    Squadra(unsigned lavori, Filtro& filtro)
        : filtro(filtro)
        , tradotti(lavori)
        , errori(lavori)
        , inizio(static_cast<std::ptrdiff_t>(lavori) + 1)
        , fine(static_cast<std::ptrdiff_t>(lavori) + 1) {
        fili.reserve(lavori);
        // A thread that cannot be had (under a tight limit on threads or address space) is
        // taken off the barriers: those started are enough, and with none the caller reads
        // the file a piece at a time.
        for (unsigned k = 0; k < lavori; ++k) {
            try {
                fili.emplace_back([this, k] { lavora(k); });
            } catch (const std::system_error&) {
                inizio.arrive_and_drop();
                fine.arrive_and_drop();
            }
        }
    }
    Squadra(const Squadra&) = delete;
    Squadra& operator=(const Squadra&) = delete;
    ~Squadra() {
        // A round left half done by an exception ends first: the threads wait for it.
        if (inCorso)
            fine.arrive_and_wait();
        chiusa = true;
        inizio.arrive_and_wait();
        fili.clear();
    }

    bool vuota() const noexcept { return fili.empty(); }

    // Hands the threads `testo`, which begins and ends between words, cut into their pieces.
    void avvia(std::string_view testo) {
        this->testo = testo;
        bordi = confini(testo, static_cast<unsigned>(fili.size()));
        inizio.arrive_and_wait();
        inCorso = true;
    }

    // Waits for the pieces, then writes them; a piece's failure is thrown here.
    void scrivi(Uscita& uscita) {
        fine.arrive_and_wait();
        inCorso = false;
        for (std::size_t k = 0; k + 1 < bordi.size(); ++k) {
            if (errori[k]) {
                try {
                    std::rethrow_exception(std::exchange(errori[k], nullptr));
                } catch (const std::bad_alloc&) {
                    // No memory for the piece's translation (under a tight limit, the threads'
                    // stacks took it): this thread's filter writes it straight out, as when
                    // reading a piece at a time, which needs none. It begins between words.
                    std::string().swap(tradotti[k]);
                    filtro.pezzo(testo.substr(bordi[k], bordi[k + 1] - bordi[k]), uscita);
                    continue;
                }
            }
            uscita.append(tradotti[k]);
        }
    }

private:
    void lavora(std::size_t k) {
        for (;;) {
            inizio.arrive_and_wait();
            if (chiusa)
                return;
            if (k + 1 < bordi.size()) {
                try {
                    tradotti[k].clear();
                    filtro.traduciIntero(testo.substr(bordi[k], bordi[k + 1] - bordi[k]),
                                         tradotti[k]);
                } catch (...) {
                    errori[k] = std::current_exception();
                }
            }
            fine.arrive_and_wait();
        }
    }

    Filtro& filtro;
    std::string_view testo;
    std::vector<std::size_t> bordi;
    std::vector<std::string> tradotti;
    std::vector<std::exception_ptr> errori;
    std::barrier<> inizio, fine;
    bool inCorso = false;           // between avvia and scrivi
    bool chiusa = false;            // read by the threads after `inizio`, which orders it
    std::vector<std::jthread> fili; // last: joined first
};

} // namespace

unsigned processoriDisponibili(unsigned massimo) {
    cpu_set_t insieme;
    CPU_ZERO(&insieme);
    if (::sched_getaffinity(0, sizeof insieme, &insieme) != 0)
        return 1;
    return static_cast<unsigned>(std::clamp(CPU_COUNT(&insieme), 1, static_cast<int>(massimo)));
}

std::optional<bool> leggiInParallelo(int fd, std::string_view file, unsigned lavori, Filtro& filtro,
                                     Uscita& uscita) {
    // Two rounds' room: the next round is read while the threads translate this one.
    const std::size_t giro = lavori * dimensionePezzo;
    std::array<std::unique_ptr<char[]>, 2> dati;
    std::optional<Squadra> squadra;
    try {
        for (auto& d : dati)
            d = std::make_unique_for_overwrite<char[]>(giro);
        squadra.emplace(lavori, filtro);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    if (squadra->vuota())
        return std::nullopt;
    bool riuscito = true;
    bool finito = false;
    // Fills buffer b after its first `riportati` bytes, to the round's size or the file's end.
    const auto riempi = [&](char* b, std::size_t riportati) {
        std::size_t pieni = riportati;
        while (pieni < giro && !finito) {
            const ssize_t letti = ::read(fd, b + pieni, giro - pieni);
            if (letti < 0 && errno == EINTR)
                continue;
            if (letti < 0) {
                // What was read is still translated, as when the text ends there.
                segnala(erroreLettura(file, errno));
                riuscito = false;
            }
            if (letti <= 0)
                finito = true;
            else
                pieni += static_cast<std::size_t>(letti);
        }
        return pieni;
    };
    std::size_t pieni = riempi(dati[0].get(), 0);
    bool aperta = false; // a word longer than a round, that the filter holds open
    for (std::size_t attuale = 0;; attuale ^= 1) {
        const bool ultimo = finito;
        std::string_view testo(dati[attuale].get(), pieni);
        if (aperta) {
            // The open word goes on to its end, and the non-letter after it, in the filter.
            const std::size_t dopo = dopoFineParola(testo, 0);
            filtro.pezzo(testo.substr(0, std::min(dopo, testo.size())), uscita);
            testo.remove_prefix(std::min(dopo, testo.size()));
            aperta = dopo == std::string_view::npos;
        }
        // Up to the last non-letter: the rest may be the start of a word that goes on.
        std::size_t taglio = testo.size();
        if (!ultimo) {
            const auto ultima = std::find_if_not(testo.rbegin(), testo.rend(), lettera);
            taglio = static_cast<std::size_t>(testo.rend() - ultima);
        }
        if (taglio == 0 && !aperta && !testo.empty() && !ultimo) {
            // One word fills the round: the filter holds it, as when reading a piece at a time.
            filtro.pezzo(testo, uscita);
            aperta = true;
            testo = {};
        }
        const bool tradotto = taglio > 0 && !aperta;
        if (tradotto)
            squadra->avvia(testo.substr(0, taglio));
        if (ultimo) {
            if (tradotto)
                squadra->scrivi(uscita);
            break;
        }
        const std::string_view resto = aperta ? std::string_view() : testo.substr(taglio);
        char* const prossimo = dati[attuale ^ 1].get();
        if (!resto.empty())
            std::memcpy(prossimo, resto.data(), resto.size());
        pieni = riempi(prossimo, resto.size());
        if (tradotto)
            squadra->scrivi(uscita);
    }
    filtro.fine(uscita);
    return riuscito;
}

} // namespace cli
