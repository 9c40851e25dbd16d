// "TRADUCI" on long input, beside the floor that the result box itself sets: putting the same
// result text into it; and decoding, from the input box to the balloon, beside "TRADUCI" on the
// same prose.
#include "figures.h"
#include "form1.h"
#include "prosa.h"
#include "senzaschermo.h"

#include <zirbolese/traduttore.h>

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

namespace {

std::unique_ptr<Form1> finestra;

QPlainTextEdit* box(const char* nome) {
    return finestra->findChild<QPlainTextEdit*>(QLatin1String(nome));
}

void metti(const std::u16string& testo) {
    QString righe = QString::fromUtf16(testo.data(), static_cast<qsizetype>(testo.size()));
    box("txtArea")->setPlainText(righe.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void prepara(std::size_t lunghezza) {
    metti(bench::prosa(lunghezza));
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

// The prose's translation in the box, as a friend's message arrives; decoded through the
// input box's own action, the menu's and Ctrl+D's, without the key counting around it. The
// dictionary is read before the timing, as at the first decoding.
void decifra(benchmark::State& state, std::size_t lunghezza) {
    metti(zirbolese::trovaParole<char16_t>(bench::prosa(lunghezza)));
    QAction* const azione = box("txtArea")->findChild<QAction*>(QStringLiteral("azioneDecifra"));
    azione->trigger();
    for (auto _ : state)
        azione->trigger();
}

constexpr std::size_t limiteStorico = 32'765;
constexpr std::size_t unMi = std::size_t{1} << 20;

} // namespace

BENCHMARK_CAPTURE(traduci, 32765, limiteStorico)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(impostaTesto, 32765, limiteStorico)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(traduci, 1Mi, unMi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(impostaTesto, 1Mi, unMi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decifra, 1Mi, unMi)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    bench::ApplicazioneSenzaSchermo app(argc, argv);
    finestra = std::make_unique<Form1>();
    finestra->show();
    const int esito =
        bench::runWithRatios(argc, argv,
                             {{"traduci_vs_settext_32765", "traduci/32765", "impostaTesto/32765"},
                              {"traduci_vs_settext_1Mi", "traduci/1Mi", "impostaTesto/1Mi"},
                              {"decifra_vs_traduci_1Mi", "decifra/1Mi", "traduci/1Mi"}});
    finestra.reset();
    return esito;
}
