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
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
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

} // namespace

int main(int argc, char** argv) {
    bench::ApplicazioneSenzaSchermo app(argc, argv);
    // Past the sixth line every key press warns; nobody is there to answer.
    dialoghi::impostaRisposta([](QMessageBox&) {});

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
    return 0;
}
