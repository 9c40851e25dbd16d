// The links that the window's "Copia link" makes, for the web page's tests to open: each
// sentence of a JSON table of [name, Zirbolese, Italian] pasted into the input box and
// decoded, and its Italian pasted and translated, the link copied from the balloon's menu
// each time. Prints {"indirizzo": the page's address, "decifrati": [...], "tradotti": [...]}.
//   link_finestra TABLE.json        on the offscreen platform
#include "supporto.h"

#include <zirbolese/configurazione.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPlainTextEdit>

#include <cstdio>

using namespace Qt::StringLiterals;
using supporto::controllo;

namespace {

QString copiaLink(Form1& form, const QString& testo, bool decifra) {
    auto* const area = controllo<QPlainTextEdit>(form, "txtArea");
    auto* const fumetto = controllo<QPlainTextEdit>(form, "txtRis");
    QTest::mouseClick(controllo(form, "Command1"), Qt::LeftButton);
    QGuiApplication::clipboard()->setText(testo);
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    if (decifra)
        QTest::keyClick(area, Qt::Key_D, Qt::ControlModifier);
    else
        QTest::mouseClick(controllo(form, "cmdTraduci"), Qt::LeftButton);
    QGuiApplication::clipboard()->clear();
    QMenu* const menu = supporto::apriMenu(fumetto);
    QAction* const azione = menu ? menu->findChild<QAction*>(u"copia-link"_s) : nullptr;
    if (!azione)
        return {};
    menu->close();
    azione->trigger();
    return QGuiApplication::clipboard()->text();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    supporto::preparaApplicazione();
    if (argc != 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const QJsonArray tabella = QJsonDocument::fromJson(file.readAll()).array();
    const auto form = supporto::apriFinestra();
    QJsonArray decifrati;
    QJsonArray tradotti;
    for (const QJsonValue riga : tabella) {
        decifrati.append(copiaLink(*form, riga[1].toString(), true));
        tradotti.append(copiaLink(*form, riga[2].toString(), false));
    }
    const QJsonObject uscita{{u"indirizzo"_s, QStringLiteral(ZIRBOLESE_INDIRIZZO_GIOCO)},
                             {u"decifrati"_s, decifrati},
                             {u"tradotti"_s, tradotti}};
    std::fputs(QJsonDocument(uscita).toJson().constData(), stdout);
    return tabella.isEmpty() ? 1 : 0;
}
