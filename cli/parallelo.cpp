#include "parallelo.h"

#include "argomenti.h"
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

// A pipe's buffer, asked for when the output is one: the writing thread then hands the reader
// a piece's translation in a few writes, not in one per 64 KiB, the usual buffer, each waiting
// for the reader to wake.
constexpr std::size_t bufferPipe = 1024 * 1024;

// The file's bytes a translating thread for each, by default: below that, starting the thread
// and touching its pieces' memory cost more than it translates.
constexpr std::uint64_t byteALavoro = 8 * 1024 * 1024;

// Pieces beyond one a translating thread: the one being read, the one being written, and room
// for the translations that finish out of order to wait for their turn.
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
    // through the filter on the writing thread, before `testo`.
    std::string_view diretto;
    // The rest, beginning and ending between words: translated on its own.
    std::string_view testo;
    std::string tradotto;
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

// The file as a chain of pieces in a ring: the reading thread fills them in order, the
// translating threads take them in order and finish them in any, and the writing thread writes
// them in order, each as soon as it is translated. No thread waits for a whole round: the
// reading waits only for a free piece, the writing only for the next one.
class Catena {
public:
    // Throws std::bad_alloc when there is no memory for the pieces.
    Catena(unsigned lavori, Filtro& filtro, Uscita& uscita)
        : filtro(filtro)
        , uscita(uscita)
        , pezzi(lavori + pezziInPiu) {
        for (Pezzo& p : pezzi) {
            p.dati = std::make_unique_for_overwrite<char[]>(dimensionePezzo);
            // Room for prose's translation, a quarter longer, without growing: memory is
            // touched only where it is written.
            p.tradotto.reserve(dimensionePezzo + dimensionePezzo / 2);
        }
        traduttori.reserve(lavori);
        for (unsigned k = 0; k < lavori; ++k)
            if (!avvia(traduttori, [this] { traduci(); }))
                break;
        // Without a thread of its own for the writing, the reading thread writes whenever it
        // waits for a piece.
        if (!traduttori.empty())
            avvia(scrittore, [this] { scrivi(); });
    }
    Catena(const Catena&) = delete;
    Catena& operator=(const Catena&) = delete;
    ~Catena() {
        // After chiudi, nothing is left to do; after an exception, what is left is dropped.
        {
            const std::lock_guard<std::mutex> l(turno);
            chiusa = interrotta = true;
        }
        perTraduttori.notify_all();
        perScrittore.notify_all();
        scrittore.clear();
        traduttori.clear();
    }

    // No thread to translate: the caller reads the file a piece at a time.
    bool vuota() const noexcept { return traduttori.empty(); }

    // The next piece to fill, once it is free: nullptr when the writing has failed, which
    // chiudi then throws.
    Pezzo* libero() {
        if (scrittore.empty()) {
            while (fatti - scritti == pezzi.size())
                scriviProssimo();
            return &pezzi[fatti % pezzi.size()];
        }
        std::unique_lock<std::mutex> l(turno);
        perLettore.wait(l, [&] { return interrotta || fatti - scritti < pezzi.size(); });
        return interrotta ? nullptr : &pezzi[fatti % pezzi.size()];
    }

    // Hands the piece that libero gave, filled, to the translating threads.
    void consegna() {
        {
            const std::lock_guard<std::mutex> l(turno);
            ++fatti;
        }
        perTraduttori.notify_one();
    }

    // After the last piece: waits until every piece is written, and throws what the writing
    // threw.
    void chiudi() {
        {
            const std::lock_guard<std::mutex> l(turno);
            chiusa = true;
        }
        perTraduttori.notify_all();
        perScrittore.notify_all();
        if (scrittore.empty()) {
            while (scriviProssimo()) {
            }
        } else {
            scrittore.clear();
        }
        if (guasto)
            std::rethrow_exception(std::exchange(guasto, nullptr));
    }

private:
    void traduci() {
        std::unique_lock<std::mutex> l(turno);
        for (;;) {
            perTraduttori.wait(l, [&] { return interrotta || chiusa || presi < fatti; });
            if (interrotta || presi == fatti)
                return;
            Pezzo& p = pezzi[presi++ % pezzi.size()];
            l.unlock();
            p.tradotto.clear();
            p.errore = nullptr;
            try {
                filtro.traduciIntero(p.testo, p.tradotto);
            } catch (...) {
                p.errore = std::current_exception();
            }
            l.lock();
            p.pronto = true;
            perScrittore.notify_one();
        }
    }

    void scrivi() {
        try {
            while (scriviProssimo()) {
            }
        } catch (...) {
            {
                const std::lock_guard<std::mutex> l(turno);
                guasto = std::current_exception();
                interrotta = true;
            }
            perLettore.notify_one();
            perTraduttori.notify_all();
        }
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
                std::string().swap(p->tradotto);
                filtro.pezzo(p->testo, uscita);
            }
        } else {
            uscita.append(p->tradotto);
        }
        {
            const std::lock_guard<std::mutex> l(turno);
            p->pronto = false;
            ++scritti;
        }
        perLettore.notify_one();
        return true;
    }

    Filtro& filtro;
    Uscita& uscita; // the writing thread's, while there is one
    std::vector<Pezzo> pezzi;
    std::mutex turno;
    std::condition_variable perTraduttori, perScrittore, perLettore;
    // Under `turno`: pieces filled, taken for translation and written, counted from the start.
    std::size_t fatti = 0, presi = 0, scritti = 0;
    bool chiusa = false;       // no piece to come after `fatti`
    bool interrotta = false;   // the writing failed, or the chain is being taken down
    std::exception_ptr guasto; // what the writing threw
    std::vector<std::jthread> traduttori;
    std::vector<std::jthread> scrittore; // one, or none: last, joined first
};

} // namespace

unsigned lavoriPer(std::uint64_t dimensione, unsigned chiesti) {
    if (chiesti != 0)
        return chiesti;
    const auto perDimensione = static_cast<unsigned>(
        std::clamp<std::uint64_t>(dimensione / byteALavoro, 2, lavoriPredefinitiMassimi));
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
        catena.emplace(lavori, filtro, uscita);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    if (catena->vuota())
        return std::nullopt;
    uscita.allargaPipe(bufferPipe);
    bool riuscito = true;
    bool finito = false;
    // Fills b after its first `riportati` bytes, to a piece's size or the file's end.
    const auto riempi = [&](char* b, std::size_t riportati) {
        std::size_t pieni = riportati;
        while (pieni < dimensionePezzo && !finito) {
            const ssize_t letti = ::read(fd, b + pieni, dimensionePezzo - pieni);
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
    std::string_view resto; // the start of a word at the end of the last piece, that goes on
    bool aperta = false;    // a word longer than a piece, that the filter holds open
    while (Pezzo* p = catena->libero()) {
        // The last piece stays as it was until this one is handed on: nothing else writes it.
        if (!resto.empty())
            std::memcpy(p->dati.get(), resto.data(), resto.size());
        std::string_view testo(p->dati.get(), riempi(p->dati.get(), resto.size()));
        const bool ultimo = finito;
        p->diretto = {};
        if (aperta) {
            // The open word goes on to its end, and the non-letter after it, in the filter.
            const std::size_t dopo = dopoFineParola(testo, 0);
            p->diretto = testo.substr(0, std::min(dopo, testo.size()));
            testo.remove_prefix(p->diretto.size());
            aperta = dopo == std::string_view::npos;
        }
        // Up to the last non-letter: the rest may be the start of a word that goes on.
        std::size_t taglio = testo.size();
        if (!ultimo) {
            const auto ultima = std::find_if_not(testo.rbegin(), testo.rend(), lettera);
            taglio = static_cast<std::size_t>(testo.rend() - ultima);
        }
        if (taglio == 0 && !aperta && !testo.empty() && !ultimo) {
            // One word fills the rest of the piece: the filter holds it, as when reading a piece
            // at a time. It follows what goes to the filter already, if anything.
            p->diretto = {p->dati.get(), p->diretto.size() + testo.size()};
            aperta = true;
            testo = {};
        }
        p->testo = testo.substr(0, taglio);
        resto = aperta ? std::string_view() : testo.substr(taglio);
        catena->consegna();
        if (ultimo)
            break;
    }
    catena->chiudi();
    filtro.fine(uscita);
    return riuscito;
}

} // namespace cli
