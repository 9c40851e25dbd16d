// How long the window stops answering on 50 million characters of prose: during their paste,
// and during "TRADUCI" and Ctrl+D on them. The figure is the longest stretch in which the GUI
// thread does not get back to its event loop, from the command to its result (the text in the
// box, the result in the balloon), beside the whole time that the command takes. A timer that
// fires whenever the loop is free marks each return. Five runs, each paste into a fresh window,
// each command on the same pasted text; figures in seconds, the median with the minimum beside
// it:
//   incolla_50M_gui_blocked_s
//   incolla_50M_total_s
//   traduci_50M_gui_blocked_s   (the goal: at most 0.1)
//   traduci_50M_total_s
//   decifra_50M_gui_blocked_s
// and the longest stretch when "AGGIORNA" comes 0.3 s and 1.5 s into "TRADUCI" (until both
// boxes are empty and a further half second has gone by, which a deferred deletion would
// fall in), and the time from "FINE" 0.3 s into "TRADUCI" to the end of the application, the
// window and its work gone (each run in a process of its own, as FINE ends its event loop):
//   aggiorna_0.3s_50M_gui_blocked_s   (the goal for each: at most 0.1)
//   aggiorna_1.5s_50M_gui_blocked_s
//   fine_0.3s_50M_exit_s
// and the same for a second "TRADUCI" 0.3 s into the first, until its own result is in:
//   traduci_0.3s_50M_gui_blocked_s    (at most 0.1 too)
#include "areatesto.h"
#include "dialoghi.h"
#include "form1.h"
#include "prosa.h"
#include "senzaschermo.h"

#include <zirbolese/traduttore.h>

#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr qsizetype cinquantaMilioni = 50'000'000;
constexpr int giri = 5;

struct Attesa {
    double bloccata; // the longest stretch away from the event loop
    double totale;   // from the click to the result in the box
};

// Runs the command from the event loop and waits for its result: done once the busy cursor is
// gone and `fatto` says the result is there.
Attesa misura(const std::function<void()>& comando, const std::function<bool()>& fatto) {
    QElapsedTimer orologio;
    orologio.start();
    qint64 ultimo = 0;
    qint64 massimo = 0;
    QEventLoop ciclo;
    QTimer battito;
    battito.setInterval(0);
    bool partito = false;
    QObject::connect(&battito, &QTimer::timeout, [&] {
        const qint64 ora = orologio.nsecsElapsed();
        if (partito)
            massimo = std::max(massimo, ora - ultimo);
        ultimo = ora;
        if (partito && !QGuiApplication::overrideCursor() && fatto())
            ciclo.quit();
    });
    QTimer::singleShot(0, [&] {
        ultimo = orologio.nsecsElapsed();
        partito = true;
        comando();
    });
    battito.start();
    ciclo.exec();
    return {static_cast<double>(massimo) / 1e9, static_cast<double>(ultimo) / 1e9};
}

void stampa(const char* nome, std::vector<double> valori) {
    std::sort(valori.begin(), valori.end());
    std::printf("@figure %s %.3f min %.3f\n", nome, valori[valori.size() / 2], valori.front());
}

QString prosa(bool tradotta) {
    std::u16string testo = bench::prosa(static_cast<std::size_t>(cinquantaMilioni));
    if (tradotta)
        testo = zirbolese::trovaParole<char16_t>(testo);
    return QString::fromUtf16(testo.data(), static_cast<qsizetype>(testo.size()));
}

// Pastes the text into a fresh window and runs the command on it, giri times.
std::vector<Attesa> attese(const QString& testo, bool decifrare) {
    Form1 finestra;
    finestra.show();
    auto* const area = finestra.findChild<AreaTesto*>(QStringLiteral("txtArea"));
    const auto* const risultato = finestra.findChild<QPlainTextEdit*>(QStringLiteral("txtRis"));
    auto* const traduci = finestra.findChild<QPushButton*>(QStringLiteral("cmdTraduci"));
    QGuiApplication::clipboard()->setText(testo);
    area->setFocus();
    area->paste();
    QCoreApplication::processEvents();
    if (area->testo().size() != QString(testo).remove(u'\r').size()) {
        std::fprintf(stderr, "bench_attesa: the paste did not arrive whole\n");
        std::exit(1);
    }
    std::vector<Attesa> tempi;
    for (int i = 0; i < giri; ++i) {
        tempi.push_back(misura(
            [&] {
                if (decifrare)
                    area->azioneDecifra()->trigger();
                else
                    traduci->click();
            },
            [risultato] { return !risultato->document()->isEmpty(); }));
    }
    return tempi;
}

// Pastes the text by Ctrl+V's path into an empty box of a fresh window, giri times.
std::vector<Attesa> incollature(const QString& testo) {
    QGuiApplication::clipboard()->setText(testo);
    std::vector<Attesa> tempi;
    for (int i = 0; i < giri; ++i) {
        Form1 finestra;
        finestra.show();
        auto* const area = finestra.findChild<AreaTesto*>(QStringLiteral("txtArea"));
        area->setFocus();
        QCoreApplication::processEvents();
        tempi.push_back(
            misura([area] { area->paste(); }, [area] { return !area->document()->isEmpty(); }));
        if (area->testo().size() != QString(testo).remove(u'\r').size()) {
            std::fprintf(stderr, "bench_attesa: the paste did not arrive whole\n");
            std::exit(1);
        }
    }
    return tempi;
}

// A fresh window with the text pasted whole into its input box.
std::unique_ptr<Form1> conTesto(const QString& testo) {
    auto finestra = std::make_unique<Form1>();
    finestra->show();
    auto* const area = finestra->findChild<AreaTesto*>(QStringLiteral("txtArea"));
    QGuiApplication::clipboard()->setText(testo);
    area->setFocus();
    area->paste();
    if (area->testo().size() != QString(testo).remove(u'\r').size()) {
        std::fprintf(stderr, "bench_attesa: the paste did not arrive whole\n");
        std::exit(1);
    }
    QCoreApplication::processEvents();
    return finestra;
}

// "TRADUCI", then `dopo` seconds later "AGGIORNA", or "TRADUCI" again: the longest stretch
// away from the event loop from that second command on, until both boxes are empty, or the
// result is in, and half a second more.
double durante(const QString& testo, double dopo, bool ancora) {
    const std::unique_ptr<Form1> finestra = conTesto(testo);
    const auto* const area = finestra->findChild<AreaTesto*>(QStringLiteral("txtArea"));
    const auto* const risultato = finestra->findChild<QPlainTextEdit*>(QStringLiteral("txtRis"));
    auto* const traduci = finestra->findChild<QPushButton*>(QStringLiteral("cmdTraduci"));
    auto* const aggiorna = finestra->findChild<QPushButton*>(QStringLiteral("Command1"));
    traduci->click();
    QElapsedTimer orologio;
    orologio.start();
    while (orologio.nsecsElapsed() < static_cast<qint64>(dopo * 1e9))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    qint64 fatto = -1; // when the command's outcome was first seen
    const Attesa a = misura([&] { (ancora ? traduci : aggiorna)->click(); },
                            [&] {
                                const bool visto = ancora ? !risultato->document()->isEmpty()
                                                          : area->document()->isEmpty() &&
                                                                risultato->document()->isEmpty();
                                if (fatto < 0 && visto)
                                    fatto = orologio.nsecsElapsed();
                                return fatto >= 0 && orologio.nsecsElapsed() - fatto > 500'000'000;
                            });
    return a.bloccata;
}

// The child's side of fine_0.3s: "TRADUCI", "FINE" 0.3 s later, and the seconds from "FINE"
// to the application gone, printed.
int fineDurante(int argc, char** argv) {
    auto app = std::make_unique<bench::ApplicazioneSenzaSchermo>(argc, argv);
    dialoghi::impostaRisposta([](QMessageBox&) {});
    auto finestra = conTesto(prosa(false));
    auto* const traduci = finestra->findChild<QPushButton*>(QStringLiteral("cmdTraduci"));
    auto* const fine = finestra->findChild<QPushButton*>(QStringLiteral("Command2"));
    std::chrono::steady_clock::time_point premuto;
    QTimer::singleShot(0, traduci, [traduci] { traduci->click(); });
    QTimer::singleShot(300, fine, [fine, &premuto] {
        premuto = std::chrono::steady_clock::now();
        fine->click();
    });
    QApplication::exec();
    // As the program's main ends: the window, then the application.
    finestra.reset();
    QThreadPool::globalInstance()->waitForDone();
    app.reset();
    std::printf("%.3f\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - premuto).count());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--fine") == 0)
        return fineDurante(argc, argv);
    std::vector<double> fine;
    for (int i = 0; i < giri; ++i) {
        QProcess figlio;
        figlio.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--fine")});
        if (!figlio.waitForFinished(120'000) || figlio.exitCode() != 0) {
            std::fprintf(stderr, "bench_attesa: the run of FINE failed\n");
            return 1;
        }
        fine.push_back(figlio.readAllStandardOutput().trimmed().toDouble());
    }

    bench::ApplicazioneSenzaSchermo app(argc, argv);
    // Past the sixth line every key press warns; nobody is there to answer.
    dialoghi::impostaRisposta([](QMessageBox&) {});

    std::vector<double> aggiorna03;
    std::vector<double> aggiorna15;
    std::vector<double> traduci03;
    for (int i = 0; i < giri; ++i) {
        aggiorna03.push_back(durante(prosa(false), 0.3, false));
        aggiorna15.push_back(durante(prosa(false), 1.5, false));
        traduci03.push_back(durante(prosa(false), 0.3, true));
    }

    std::vector<double> bloccataIncolla;
    std::vector<double> totaleIncolla;
    for (const Attesa& a : incollature(prosa(false))) {
        bloccataIncolla.push_back(a.bloccata);
        totaleIncolla.push_back(a.totale);
    }
    std::vector<double> bloccata;
    std::vector<double> totale;
    for (const Attesa& a : attese(prosa(false), false)) {
        bloccata.push_back(a.bloccata);
        totale.push_back(a.totale);
    }
    std::vector<double> bloccataDecifra;
    for (const Attesa& a : attese(prosa(true), true))
        bloccataDecifra.push_back(a.bloccata);
    stampa("incolla_50M_gui_blocked_s", bloccataIncolla);
    stampa("incolla_50M_total_s", totaleIncolla);
    stampa("traduci_50M_gui_blocked_s", bloccata);
    stampa("traduci_50M_total_s", totale);
    stampa("decifra_50M_gui_blocked_s", bloccataDecifra);
    stampa("aggiorna_0.3s_50M_gui_blocked_s", aggiorna03);
    stampa("aggiorna_1.5s_50M_gui_blocked_s", aggiorna15);
    stampa("traduci_0.3s_50M_gui_blocked_s", traduci03);
    stampa("fine_0.3s_50M_exit_s", fine);
    return 0;
}
