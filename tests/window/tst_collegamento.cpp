// The balloon's "Copia link": the message, in Zirbolese, as a link to the game's web page.
#include "collegamento.h"
#include "supporto.h"

#include <zirbolese/configurazione.h>

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using supporto::controllo;

namespace {

const QString pagina = QStringLiteral(ZIRBOLESE_INDIRIZZO_GIOCO);
// Each expected link is this prefix followed by the percent-encoded message, so its length also
// counts against the limit on a link.
const QString prefisso = pagina + u"#messaggio="_s;

QAction* copiaLink(QMenu* menu) {
    // Found by object name, so a changed label cannot hide the item. Without a menu the result is
    // null, which callers check before using it.
    return menu ? menu->findChild<QAction*>(u"copia-link"_s) : nullptr;
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so every row starts with a new window
// and an empty balloon. The clipboard outlives the rows, and copia() resets it itself.
class TestCollegamento : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { supporto::preparaApplicazione(); }
    void init() { form = supporto::apriFinestra(); }
    // A test may end with the balloon's menu still open, as when copia() returns early; the popup
    // is closed before the window goes.
    void cleanup() {
        if (QWidget* const menu = QApplication::activePopupWidget())
            menu->close();
        form.reset();
    }

    void theLinkCarriesTheMessage_data();
    void theLinkCarriesTheMessage();
    void nothingToCopyWithTheBalloonEmpty();
    void aMessageTooLongGoesAsText_data();
    void aMessageTooLongGoesAsText();
    void theLineGoesByItself();

private:
    QPlainTextEdit* area() const { return controllo<QPlainTextEdit>(*form, "txtArea"); }
    QPlainTextEdit* fumetto() const { return controllo<QPlainTextEdit>(*form, "txtRis"); }

    // The text put in the input box as a paste does, then TRADUCI or Ctrl+D; what "Copia link"
    // put on the clipboard, and the line that it showed.
    std::pair<QString, QString> copia(const QString& testo, bool decifra) {
        QGuiApplication::clipboard()->setText(testo);
        QTest::keyClick(area(), Qt::Key_V, Qt::ControlModifier);
        if (decifra)
            QTest::keyClick(area(), Qt::Key_D, Qt::ControlModifier);
        else
            QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
        // The pasted text is still on the clipboard here. Left there, it would pass for the result
        // where the message is expected back as plain text, even if the action copied nothing.
        QGuiApplication::clipboard()->clear();
        QMenu* const menu = supporto::apriMenu(fumetto());
        QAction* const azione = copiaLink(menu);
        if (!azione || !azione->isEnabled())
            return {};
        menu->close();
        // The action was found inside the menu and lives no longer than it does, so it is
        // triggered straight after close(), with no event loop run in between.
        azione->trigger();
        const auto* const riga = form->findChild<QLabel*>(u"conferma"_s);
        // With no visible line the second string stays empty, so a caller comparing it fails while
        // the copied text is still reported.
        if (!riga || !riga->isVisible())
            return {QGuiApplication::clipboard()->text(), {}};
        return {QGuiApplication::clipboard()->text(), riga->text()};
    }

    std::unique_ptr<Form1> form;
};

void TestCollegamento::theLinkCarriesTheMessage_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("decifra");
    QTest::addColumn<QString>("link");

    // After TRADUCI the translation travels, its framing blanks too.
    QTest::newRow("translation") << u"Ciao, amico mio"_s << false
                                 << u"%20iaoCa%2C%20amicosta%20ioma%20"_s;
    // After Ctrl+D, the Zirbolese that was decoded, not the Italian.
    QTest::newRow("decoding") << u"ennista apista"_s << true << u"ennista%20apista"_s;
    QTest::newRow("line break as %0A") << u"iaoca\nondoma"_s << true << u"iaoca%0Aondoma"_s;
    // Encoding goes by UTF-8 bytes: "é" gives two escapes, and the emoji, two QChars in the
    // string, gives four.
    QTest::newRow("UTF-8") << u"erchpaé 😀"_s << true << u"erchpa%C3%A9%20%F0%9F%98%80"_s;
    // What encodeURIComponent leaves as it is, and what it does not.
    QTest::newRow("marks") << u"-_.!~*'() #&=+%/?"_s << true
                           << u"-_.!~*'()%20%23%26%3D%2B%25%2F%3F"_s;
}

void TestCollegamento::theLinkCarriesTheMessage() {
    QFETCH(QString, testo);
    QFETCH(bool, decifra);
    QFETCH(QString, link);
    const auto [copiato, riga] = copia(testo, decifra);
    QCOMPARE(copiato, prefisso + link);
    QCOMPARE(riga, u"Link copiato"_s);
    // The function called directly on the window's message must agree with what the menu put on
    // the clipboard.
    QCOMPARE(collegamento::crea(pagina, form->messaggio()), prefisso + link);
}

void TestCollegamento::nothingToCopyWithTheBalloonEmpty() {
    QMenu* const menu = supporto::apriMenu(fumetto());
    QVERIFY(copiaLink(menu));
    QVERIFY(!copiaLink(menu)->isEnabled());
    QCOMPARE(copiaLink(menu)->text(), u"Copia link"_s);
    // Qt's own items are still there.
    QVERIFY(menu->findChild<QAction*>(u"edit-copy"_s));
}

void TestCollegamento::aMessageTooLongGoesAsText_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("link");
    // What the prefix leaves for the encoded message. An "a" costs one character, so this many
    // make a link of exactly the maximum length.
    const qsizetype spazio = collegamento::lunghezzaMassima - prefisso.size();
    QTest::newRow("at the limit") << QString(spazio, u'a') << true;
    QTest::newRow("one more") << QString(spazio + 1, u'a') << false;
    // "è" is six characters of link.
    QTest::newRow("accented, at the limit") << QString(spazio / 6, u'è') << true;
    // The division rounds down: with room for 100, 16 letters take 96 and fit, while 17 take 102
    // and do not.
    QTest::newRow("accented, one more") << QString(spazio / 6 + 1, u'è') << false;
}

void TestCollegamento::aMessageTooLongGoesAsText() {
    QFETCH(QString, testo);
    QFETCH(bool, link);
    // Decoding keeps the pasted text itself as the message, so its length is the one chosen in the
    // row; TRADUCI would lengthen it.
    const auto [copiato, riga] = copia(testo, true);
    if (link) {
        QVERIFY(copiato.startsWith(prefisso));
        QVERIFY(copiato.size() <= collegamento::lunghezzaMassima);
        QCOMPARE(riga, u"Link copiato"_s);
    } else {
        QCOMPARE(copiato, testo);
        QCOMPARE(riga, u"Messaggio troppo lungo per un link: copiato come testo"_s);
    }
}

void TestCollegamento::theLineGoesByItself() {
    QCOMPARE(copia(u"Ciao"_s, false).second, u"Link copiato"_s);
    // Not null here: the comparison above passes only if copia() found the label visible.
    const auto* const riga = form->findChild<QLabel*>(u"conferma"_s);
    // Over the balloon, inside it.
    QVERIFY(fumetto()->geometry().contains(riga->geometry()));
    // Polls while events run, and goes on as soon as the line is hidden; ten seconds is only the
    // upper bound.
    QTRY_VERIFY_WITH_TIMEOUT(!riga->isVisible(), 10000);
}

QTEST_MAIN(TestCollegamento)
#include "tst_collegamento.moc"
