// Typing after a huge paste on one line: the CPU time that each further key press costs, its
// repaint included. Two pastes of five million characters with no line break: prose, and one
// word. Figures, in CPU seconds per key press:
//   incolla_prosa_5M_s_per_key
//   incolla_parola_5M_s_per_key
#include "areatesto.h"
#include "dialoghi.h"
#include "form1.h"
#include "prosa.h"
#include "senzaschermo.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

constexpr qsizetype cinqueMilioni = 5'000'000;
constexpr int tasti = 8;

double secondiCpu() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Delivers everything the box posted, layout and repaint included.
void smaltisci() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void premi(QWidget* w, Qt::Key tasto, const QString& testo,
           Qt::KeyboardModifiers modificatori = Qt::NoModifier) {
    QKeyEvent giu(QEvent::KeyPress, tasto, modificatori, testo);
    QApplication::sendEvent(w, &giu);
    QKeyEvent su(QEvent::KeyRelease, tasto, modificatori, testo);
    QApplication::sendEvent(w, &su);
}

// Pastes the text into a fresh window, then types letters one by one at its end.
double secondiPerTasto(const QString& incollato) {
    Form1 finestra;
    finestra.show();
    auto* const area = finestra.findChild<AreaTesto*>(QStringLiteral("txtArea"));
    area->setFocus();
    smaltisci();
    QGuiApplication::clipboard()->setText(incollato);
    premi(area, Qt::Key_V, QString(), Qt::ControlModifier);
    smaltisci();
    if (area->testo() != incollato) {
        std::fprintf(stderr, "bench_incolla: the paste did not arrive whole\n");
        std::exit(1);
    }

    const double inizio = secondiCpu();
    for (int i = 0; i < tasti; ++i) {
        premi(area, Qt::Key_A, QStringLiteral("a"));
        smaltisci();
    }
    const double secondi = (secondiCpu() - inizio) / tasti;
    if (area->testo() != incollato + QString(tasti, u'a')) {
        std::fprintf(stderr, "bench_incolla: the typed letters did not arrive\n");
        std::exit(1);
    }
    return secondi;
}

QString prosaSenzaRitorni() {
    const std::u16string prosa = bench::prosa(cinqueMilioni);
    QString testo = QString::fromUtf16(prosa.data(), static_cast<qsizetype>(prosa.size()));
    // Each line break becomes a blank: one line, of the same length.
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("  "));
    return testo;
}

} // namespace

int main(int argc, char** argv) {
    bench::ApplicazioneSenzaSchermo app(argc, argv);
    // Past the sixth line every key press warns; nobody is there to answer.
    dialoghi::impostaRisposta([](QMessageBox&) {});

    const double prosa = secondiPerTasto(prosaSenzaRitorni());
    const double parola = secondiPerTasto(QString(cinqueMilioni, u'o'));
    std::printf("@figure incolla_prosa_5M_s_per_key %.4f\n", prosa);
    std::printf("@figure incolla_parola_5M_s_per_key %.4f\n", parola);
    return 0;
}
