// zirbolese-screenshot FOLDER: renders the window as it starts, after a sentence is translated,
// and with the help shown over it, to three PNG files in FOLDER. Best run on the offscreen
// platform, so that no window opens and the pictures do not depend on a desktop's theme.
#include "applicazione.h"
#include "form1.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>

#include <cstdio>

namespace {

// Types text into the focused control as the keyboard would, key by key.
void digita(const QString& testo) {
    for (const QChar c : testo) {
        QWidget* const fuoco = QApplication::focusWidget();
        const auto tasto = Qt::Key(c.toUpper().unicode());
        QKeyEvent premuto(QEvent::KeyPress, tasto, Qt::NoModifier, QString(c));
        QKeyEvent rilasciato(QEvent::KeyRelease, tasto, Qt::NoModifier, QString(c));
        QApplication::sendEvent(fuoco, &premuto);
        QApplication::sendEvent(fuoco, &rilasciato);
    }
}

void premi(const Form1& form, const char* nome) {
    form.findChild<QPushButton*>(QLatin1String(nome))->click();
    QApplication::processEvents();
}

bool salva(Form1& form, const QDir& cartella, const QString& nome) {
    const QString file = cartella.filePath(nome);
    if (form.grab().save(file, "PNG"))
        return true;
    std::fprintf(stderr, "zirbolese-screenshot: impossibile scrivere %s\n", qPrintable(file));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Uso: zirbolese-screenshot CARTELLA\n");
        return 2;
    }
    applicazione::prepara(app);
    // The text cursor always shown, so that the pictures are the same on every run.
    QApplication::setCursorFlashTime(0);

    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    if (!cartella.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "zirbolese-screenshot: impossibile creare %s\n", argv[1]);
        return 1;
    }

    Form1 form;
    form.show();
    QApplication::processEvents();
    bool ok = salva(form, cartella, QStringLiteral("1-inizio.png"));

    digita(QStringLiteral("Ciao, amico mio"));
    premi(form, "cmdTraduci");
    ok = salva(form, cartella, QStringLiteral("2-traduci.png")) && ok;

    premi(form, "Command3");
    ok = salva(form, cartella, QStringLiteral("3-aiuto.png")) && ok;
    return ok ? 0 : 1;
}
