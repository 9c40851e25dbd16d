#include "parallelo.h"

#include "argomenti.h"
#include "blocco.h"
#include "filtro.h"
#include "messaggi.h"
#include "uscita.h"

#include <zirbolese/regole.h>

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace cli {

namespace {

// The unit that the file is read, translated and written in. Large enough that handing a
// piece from thread to thread, which on few cores means switching threads, costs little beside
// its translation; small enough that the pieces in flight stay within a few MiB.
constexpr std::size_t dimensionePezzo = 512 * 1024;

// A pipe's buffer, asked for when the output is one: the thread that writes then hands the reader
// a piece's translation in a few writes, not in one per 64 KiB, the usual buffer, each waiting
// for the reader to wake.
constexpr std::size_t bufferPipe = 1024 * 1024;

// The file's bytes a translating thread for each, by default: below that, starting the thread
// and touching its pieces' memory cost more than it translates.
constexpr std::uint64_t byteALavoro = 8 * 1024 * 1024;

// Pieces beyond one a translating thread (which reads it, then translates it): the one being
// written, and room for the translations that finish out of order to wait for their turn.
constexpr std::size_t pezziInPiu = 3;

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

// One piece of the file, from its reading to its writing.
struct Pezzo {
    std::unique_ptr<char[]> dati; // dimensionePezzo bytes, as read
    // The end of a word longer than a piece, which the filter's stream holds open: it goes
    // through the filter on the thread that writes, before `testo`.
    std::string_view diretto;
    // The rest, beginning and ending between words: translated on its own.
    std::string_view testo;
    Blocco tradotto;
    std::exception_ptr errore; // what the translation threw instead
    bool pronto = false;       // translated; under the lock
};

// A starter of threads that takes a refusal (under a tight limit on threads or address space)
// as an answer: the caller goes on with fewer.
template <typename Funzione> bool avvia(std::vector<std::jthread>& fili, Funzione funzione) {
    try {
        fili.emplace_back(std::move(funzione));
        return true;
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    return false;
}

// The file as a chain of pieces in a ring. The translating threads take turns at reading: each
// reads the next piece, then translates it while the next thread reads, so a piece is
// translated where it was just read, in that processor's cache. The thread that made the chain
// writes the pieces in order, each as soon as it is translated. No thread waits for a round's
// slowest piece: the reading waits only for a free piece, the writing only for the next one.
class Catena {
public:
    // Throws std::bad_alloc when there is no memory for the pieces. The threads start reading
    // at once.
    Catena(int fd, std::string_view file, unsigned lavori, Filtro& filtro, Uscita& uscita)
        : fd(fd)
        , file(file)
        , filtro(filtro)
        , uscita(uscita)
        , pezzi(lavori + pezziInPiu) {
        for (Pezzo& p : pezzi) {
            p.dati = std::make_unique_for_overwrite<char[]>(dimensionePezzo);
            // Room for prose's translation, a quarter longer, without growing: memory is
            // touched only where it is written.
            p.tradotto.prenota(dimensionePezzo + dimensionePezzo / 2);
        }
        traduttori.reserve(lavori);
        for (unsigned k = 0; k < lavori; ++k)
            if (!avvia(traduttori, [this] { lavora(); }))
                break;
    }
    Catena(const Catena&) = delete;
    Catena& operator=(const Catena&) = delete;
    ~Catena() {
        // After scriviTutto, nothing is left to do; after an exception, the rest is dropped.
        {
            const std::lock_guard<std::mutex> l(turno);
            interrotta = true;
        }
        perLettore.notify_all();
        traduttori.clear();
    }

    // No thread started, and nothing read: the caller reads the file a piece at a time.
    bool vuota() const noexcept { return traduttori.empty(); }

    // Writes the pieces in order as they are translated, to the file's end. Returns false
    // after a read error, which was reported; throws what the writing threw.
    bool scriviTutto() {
        try {
            while (scriviProssimo()) {
            }
        } catch (...) {
            {
                const std::lock_guard<std::mutex> l(turno);
                interrotta = true;
            }
            perLettore.notify_all();
            throw;
        }
        traduttori.clear(); // each ends at the file's end
        if (guasto)
            std::rethrow_exception(guasto);
        return riuscito;
    }

private:
    // A translating thread: reads a piece in its turn, then translates it.
    void lavora() {
        try {
            while (Pezzo* p = leggiProssimo()) {
                p->tradotto.svuota();
                p->errore = nullptr;
                try {
                    filtro.traduciIntero(p->testo, p->tradotto);
                } catch (...) {
                    p->errore = std::current_exception();
                }
                {
                    const std::lock_guard<std::mutex> l(turno);
                    p->pronto = true;
                }
                perScrittore.notify_one();
            }
        } catch (...) {
            // Only a message that found no memory: the writing stops, and the exception goes
            // to the thread that writes.
            {
                const std::lock_guard<std::mutex> l(turno);
                if (!guasto)
                    guasto = std::current_exception();
                interrotta = true;
            }
            perLettore.notify_all();
            perScrittore.notify_one();
        }
    }

    // In this thread's turn: the next piece, read and cut, once a piece is free; nullptr at
    // the file's end or when the writing has failed.
    Pezzo* leggiProssimo() {
        const std::lock_guard<std::mutex> mia(lettura);
        if (finito)
            return nullptr;
        Pezzo* p = nullptr;
        {
            std::unique_lock<std::mutex> l(turno);
            perLettore.wait(l, [&] { return interrotta || fatti - scritti < pezzi.size(); });
            if (interrotta)
                return nullptr;
            p = &pezzi[fatti % pezzi.size()];
        }
        taglia(*p);
        {
            const std::lock_guard<std::mutex> l(turno);
            ++fatti;
            chiusa = finito;
        }
        return p;
    }

    // Fills p after the start of a word carried from the last piece, to a piece's size or the
    // file's end, and cuts it: what the filter's stream takes, and what is translated.
    void taglia(Pezzo& p) {
        // The last piece stays as it was until this one is read: only the reading writes it.
        if (!resto.empty())
            std::memcpy(p.dati.get(), resto.data(), resto.size());
        std::size_t pieni = resto.size();
        while (pieni < dimensionePezzo && !finito) {
            const ssize_t letti = ::read(fd, p.dati.get() + pieni, dimensionePezzo - pieni);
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
        std::string_view testo(p.dati.get(), pieni);
        p.diretto = {};
        if (aperta) {
            // The open word goes on to its end, and the non-letter after it, in the filter.
            const std::size_t dopo = dopoFineParola(testo, 0);
            p.diretto = testo.substr(0, std::min(dopo, testo.size()));
            testo.remove_prefix(p.diretto.size());
            aperta = dopo == std::string_view::npos;
        }
        // Up to the last non-letter: the rest may be the start of a word that goes on.
        std::size_t taglio = testo.size();
        if (!finito) {
            const auto ultima = std::find_if_not(testo.rbegin(), testo.rend(), lettera);
            taglio = static_cast<std::size_t>(testo.rend() - ultima);
        }
        if (taglio == 0 && !aperta && !testo.empty() && !finito) {
            // One word fills the rest of the piece: the filter holds it, as when reading a piece
            // at a time. It follows what goes to the filter already, if anything.
            p.diretto = {p.dati.get(), p.diretto.size() + testo.size()};
            aperta = true;
            testo = {};
        }
        p.testo = testo.substr(0, taglio);
        resto = aperta ? std::string_view() : testo.substr(taglio);
    }

    // Writes the next piece once it is translated; false when there is none to come.
    bool scriviProssimo() {
        Pezzo* p = nullptr;
        {
            std::unique_lock<std::mutex> l(turno);
            perScrittore.wait(l, [&] {
                return interrotta || (scritti < fatti && pezzi[scritti % pezzi.size()].pronto) ||
                       (chiusa && scritti == fatti);
            });
            if (interrotta || scritti == fatti)
                return false;
            p = &pezzi[scritti % pezzi.size()];
        }
        if (!p->diretto.empty())
            filtro.pezzo(p->diretto, uscita);
        if (p->errore) {
            try {
                std::rethrow_exception(std::exchange(p->errore, nullptr));
            } catch (const std::bad_alloc&) {
                // No memory for the piece's translation (under a tight limit, the threads'
                // stacks took it): the filter writes it straight out, as when reading a piece
                // at a time, which needs none. It begins between words.
                p->tradotto.libera();
                filtro.pezzo(p->testo, uscita);
            }
        } else if (!p->tradotto.testo().empty()) {
            uscita.append(p->tradotto.testo());
        }
        {
            const std::lock_guard<std::mutex> l(turno);
            p->pronto = false;
            ++scritti;
        }
        perLettore.notify_one();
        return true;
    }

    const int fd;
    const std::string_view file; // its name in messages
    Filtro& filtro;
    Uscita& uscita;
    std::vector<Pezzo> pezzi;

    // Under `lettura`, the reading's own: taken by one translating thread at a time.
    std::mutex lettura;
    std::string_view resto; // the start of a word at the end of the last piece, that goes on
    bool aperta = false;    // a word longer than a piece, that the filter holds open
    bool finito = false;    // the file's end, or a read error, was met
    bool riuscito = true;   // no read error

    // Under `turno`: pieces read, and written, counted from the start, and how it ends.
    std::mutex turno;
    std::condition_variable perLettore, perScrittore;
    std::size_t fatti = 0, scritti = 0;
    bool chiusa = false;       // the last piece is read
    bool interrotta = false;   // the writing failed, or the chain is being taken down
    std::exception_ptr guasto; // what a translating thread threw, for the writing to throw

    std::vector<std::jthread> traduttori; // last: joined first
};

} // namespace

unsigned lavoriPer(std::uint64_t dimensione, unsigned chiesti, bool versoPipe) {
    if (chiesti != 0)
        return chiesti;
    const auto perDimensione = static_cast<unsigned>(std::clamp<std::uint64_t>(
        dimensione / byteALavoro, 2, versoPipe ? lavoriVersoPipe : lavoriPredefinitiMassimi));
    return std::min(processoriDisponibili(lavoriPredefinitiMassimi), perDimensione);
}

unsigned processoriDisponibili(unsigned massimo) {
    cpu_set_t insieme;
    CPU_ZERO(&insieme);
    if (::sched_getaffinity(0, sizeof insieme, &insieme) != 0)
        return 1;
    return static_cast<unsigned>(std::clamp(CPU_COUNT(&insieme), 1, static_cast<int>(massimo)));
}

std::optional<bool> leggiInParallelo(int fd, std::string_view file, unsigned lavori, Filtro& filtro,
                                     Uscita& uscita) {
    std::optional<Catena> catena;
    try {
        catena.emplace(fd, file, lavori, filtro, uscita);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    if (catena->vuota())
        return std::nullopt;
    uscita.allargaPipe(bufferPipe);
    const bool riuscito = catena->scriviTutto();
    filtro.fine(uscita);
    return riuscito;
}

} // namespace cli
