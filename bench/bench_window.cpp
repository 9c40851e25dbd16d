// "TRADUCI" on long input, beside the floor that the result box itself sets: putting the same
// result text into it.
#include "applicazione.h"
#include "figures.h"
#include "form1.h"
#include "prosa.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

namespace {

std::unique_ptr<Form1> finestra;

QPlainTextEdit* box(const char* nome) {
    return finestra->findChild<QPlainTextEdit*>(QLatin1String(nome));
}

void prepara(std::size_t lunghezza) {
    const std::u16string prosa = bench::prosa(lunghezza);
    QString testo = QString::fromUtf16(prosa.data(), static_cast<qsizetype>(prosa.size()));
    box("txtArea")->setPlainText(testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void traduci(benchmark::State& state, std::size_t lunghezza) {
    prepara(lunghezza);
    auto* const pulsante = finestra->findChild<QPushButton*>(QStringLiteral("cmdTraduci"));
    for (auto _ : state)
        pulsante->click();
}

void impostaTesto(benchmark::State& state, std::size_t lunghezza) {
    prepara(lunghezza);
    finestra->findChild<QPushButton*>(QStringLiteral("cmdTraduci"))->click();
    QPlainTextEdit* const ris = box("txtRis");
    // The same result text as the click sets, line breaks and all.
    QString risultato = ris->document()->toRawText();
    risultato.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    for (auto _ : state)
        ris->setPlainText(risultato);
}

constexpr std::size_t limiteStorico = 32'765;
constexpr std::size_t unMi = std::size_t{1} << 20;

} // namespace

BENCHMARK_CAPTURE(traduci, 32765, limiteStorico)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(impostaTesto, 32765, limiteStorico)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(traduci, 1Mi, unMi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(impostaTesto, 1Mi, unMi)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    applicazione::prepara(app);
    finestra = std::make_unique<Form1>();
    finestra->show();
    const int esito =
        bench::runWithRatios(argc, argv,
                             {{"traduci_vs_settext_32765", "traduci/32765", "impostaTesto/32765"},
                              {"traduci_vs_settext_1Mi", "traduci/1Mi", "impostaTesto/1Mi"}});
    finestra.reset();
    return esito;
}
