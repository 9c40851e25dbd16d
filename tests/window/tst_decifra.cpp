// Reading a friend's message: "Decifra dallo Zirbolese" from the input box's context menu and
// by Ctrl+D, into the balloon.
#include "areatesto.h"
#include "dialoghi.h"
#include "supporto.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using supporto::controllo;

namespace {

QString risultato(const Form1& form) {
    return controllo<QPlainTextEdit>(form, "txtRis")->document()->toRawText();
}

void clic(const Form1& form, const char* pulsante) {
    QTest::mouseClick(controllo(form, pulsante), Qt::LeftButton);
}

// Types the text, a line at a time with Enter between lines.
void scriviRighe(QWidget* area, const QString& testo) {
    const QStringList righe = testo.split(u'\n');
    for (qsizetype i = 0; i < righe.size(); ++i) {
        if (i > 0)
            QTest::keyClick(area, Qt::Key_Return);
        supporto::digita(area, righe[i]);
    }
}

QString voce(const QAction* azione) {
    return azione->text().remove(u'&').section(u'\t', 0, 0);
}

// A menu item's text as Qt marks it: "&" before the underlined letter, "&&" for an ampersand.
QString segnato(const QString& testo, int mnemonico) {
    QString risultato;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        if (i == mnemonico)
            risultato += u'&';
        risultato += testo[i];
        if (testo[i] == u'&')
            risultato += u'&';
    }
    return risultato;
}

// The input box's menu that the web page draws, from the data kept in the tree.
QJsonArray vociDellaPagina() {
    QFile file(QStringLiteral(ZIRBOLESE_FORM1_JSON));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll())[u"menu"_s][u"voci"_s].toArray();
}

QStringList parole(const QString& testo) {
    return testo.split(QRegularExpression(u"[^A-Za-z]+"_s), Qt::SkipEmptyParts);
}

} // namespace

class TestDecifra : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { supporto::preparaApplicazione(); }
    void init() {
        avvisi = 0;
        dialoghi::impostaRisposta([this](QMessageBox&) { ++avvisi; });
        form = supporto::apriFinestra();
    }
    void cleanup() {
        form.reset();
        dialoghi::impostaRisposta({});
        qunsetenv("DICPATH");
    }

    void ctrlD_data();
    void ctrlD();
    void contextMenu();
    void menuByShiftF10();
    void menuIsThePagesMenu();
    void redoByTheMenusShortcut();
    void keyCounting();
    void accessibleTexts();
    void withoutDictionary();
    void roundTripOfTheItalianText();

private:
    QPlainTextEdit* area() const { return controllo<QPlainTextEdit>(*form, "txtArea"); }

    std::unique_ptr<Form1> form;
    int avvisi = 0;
};

void TestDecifra::ctrlD_data() {
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("atteso");

    // A copied translation keeps its framing blanks, and they stay.
    QTest::newRow("the window's example") << " iaoCa, amicosta ioma "
                                          << " Ciao, amico mio ";
    QTest::newRow("capitals") << "IOsta omaRa ASTA"
                              << "IO Roma ASTA";
    QTest::newRow("one letter") << "ba esta a"
                                << "b e a";
    QTest::newRow("unproducible") << "idea xyz"
                                  << "idea xyz";
    QTest::newRow("non-letters") << "(annosta 2003!) erchpaé"
                                 << "(anno 2003!) perché";
    QTest::newRow("two lines") << "iaoca\nondoma" << u"ciao\u2029mondo"_s;
    QTest::newRow("empty") << ""
                           << "";
    // The dictionary knows "tennis" and not "enni".
    QTest::newRow("two origins") << "ennista"
                                 << "tennis";
}

void TestDecifra::ctrlD() {
    QFETCH(QString, digitato);
    QFETCH(QString, atteso);
    scriviRighe(area(), digitato);
    const QString prima = area()->document()->toRawText();
    QTest::keyClick(area(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(controllo(*form, "Shape1")->isVisible());
    QVERIFY(controllo(*form, "Line1")->isVisible());
    QCOMPARE(risultato(*form), atteso);
    // The input box is read, never changed; and again gives the same.
    QCOMPARE(area()->document()->toRawText(), prima);
    QTest::keyClick(area(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(risultato(*form), atteso);
}

void TestDecifra::contextMenu() {
    QTest::keyClicks(area(), u"omaRa"_s);
    clic(*form, "cmdTraduci");
    QCOMPARE(risultato(*form), u" omaRasta "_s);

    QMenu* const menu = supporto::apriMenu(area());
    QVERIFY(menu);
    // Our item first, with its shortcut beside it, then Qt's own in Italian.
    const QList<QAction*> azioni = menu->actions();
    QVERIFY(azioni.size() > 2);
    QCOMPARE(voce(azioni[0]), u"Decifra dallo Zirbolese"_s);
    QCOMPARE(azioni[0]->shortcut(), QKeySequence(u"Ctrl+D"_s));
    QVERIFY(azioni[0]->isShortcutVisibleInContextMenu());
    QVERIFY(azioni[1]->isSeparator());
    QStringList altre;
    for (const QAction* const a : azioni.mid(2))
        altre << voce(a);
    QVERIFY2(altre.contains(u"Incolla"_s) && altre.contains(u"Seleziona tutto"_s),
             qPrintable(altre.join(u'|')));

    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(azioni[0]).center());
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(risultato(*form), u"Roma"_s);
    QVERIFY(controllo(*form, "Shape1")->isVisible());
    QVERIFY(controllo(*form, "Line1")->isVisible());

    // After "AGGIORNA" hid the balloon, the menu shows it again; the next menu is a new one.
    clic(*form, "Command1");
    QTest::keyClicks(area(), u"IOsta"_s);
    QMenu* const ancora = supporto::apriMenu(area());
    QVERIFY(ancora);
    QCOMPARE(voce(ancora->actions().value(0)), u"Decifra dallo Zirbolese"_s);
    QCOMPARE(ancora->actions().count(azioni[0]), 1);
    QTest::keyClick(ancora, Qt::Key_Down);
    QTest::keyClick(ancora, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(risultato(*form), u"IO"_s);
    QVERIFY(controllo(*form, "Shape1")->isVisible());

    // Its underlined letter, D, is no other item's, and chooses it.
    clic(*form, "Command1");
    QTest::keyClicks(area(), u"omaRa"_s);
    QMenu* const lettera = supporto::apriMenu(area());
    QVERIFY(lettera);
    QStringList lettere;
    for (const QAction* const a : lettera->actions()) {
        if (const qsizetype i = a->text().indexOf(u'&'); i >= 0)
            lettere << a->text().mid(i + 1, 1).toLower();
    }
    QCOMPARE(lettera->actions().value(0)->text(), u"&Decifra dallo Zirbolese"_s);
    QCOMPARE(lettere.count(u"d"_s), 1);
    QTest::keyClick(lettera, Qt::Key_D);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(risultato(*form), u"Roma"_s);
}

// Shift+F10 opens the same menu from the keyboard, by the caret, and its first item decodes.
void TestDecifra::menuByShiftF10() {
    QTest::keyClicks(area(), u"omaRa"_s);
    QTest::keyClick(area(), Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = nullptr;
    QVERIFY(QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    QCOMPARE(menu->objectName(), u"menuTxtArea"_s);
    QCOMPARE(voce(menu->actions().value(0)), u"Decifra dallo Zirbolese"_s);
    const QRect accanto(area()->viewport()->mapToGlobal(area()->cursorRect().topLeft()),
                        QSize(1, 1));
    QVERIFY(menu->geometry().adjusted(-40, -40, 40, 40).intersects(accanto));
    QTest::keyClick(menu, Qt::Key_D);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(risultato(*form), u"Roma"_s);
    QCOMPARE(area()->toPlainText(), u"omaRa"_s);
}

// On the platform the test runs on, the real menu reads item for item as the page's: names,
// texts, underlined letters and shortcuts.
void TestDecifra::menuIsThePagesMenu() {
    const QJsonArray voci = vociDellaPagina();
    QVERIFY(!voci.isEmpty());
    QMenu* const menu = supporto::apriMenu(area());
    QVERIFY(menu);
    const QList<QAction*> azioni = menu->actions();
    QCOMPARE(azioni.size(), voci.size());
    for (qsizetype i = 0; i < azioni.size(); ++i) {
        const QAction* const azione = azioni[i];
        const QJsonObject voce = voci[i].toObject();
        const QByteArray dove = QByteArray::number(i) + ' ' + azione->objectName().toUtf8();
        QVERIFY2(azione->isSeparator() == voce[u"separatore"_s].toBool(), dove);
        if (azione->isSeparator())
            continue;
        QCOMPARE(azione->objectName(), voce[u"nome"_s].toString());
        // Qt's own items carry their shortcut in the text, after a tab; the window's own
        // command shows its action's shortcut.
        const QStringList parti = azione->text().split(u'\t');
        QCOMPARE(parti[0], segnato(voce[u"testo"_s].toString(), voce[u"mnemonico"_s].toInt()));
        const QString tasti = parti.size() > 1 ? parti[1]
                              : azione->isShortcutVisibleInContextMenu()
                                  ? azione->shortcut().toString(QKeySequence::NativeText)
                                  : QString();
        QCOMPARE(tasti, voce[u"tasti"_s].toString());
    }
    menu->close();
}

// The shortcut that the menu names beside "Rifai" redoes in the box, here as on the page.
void TestDecifra::redoByTheMenusShortcut() {
    QString tasti;
    for (const QJsonValue v : vociDellaPagina()) {
        if (v[u"nome"_s].toString() == u"edit-redo"_s)
            tasti = v[u"tasti"_s].toString();
    }
    const QKeySequence rifai = QKeySequence::fromString(tasti, QKeySequence::NativeText);
    QCOMPARE(rifai.count(), 1);
    QTest::keyClicks(area(), u"ciao"_s);
    QTest::keyClick(area(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(area()->toPlainText(), QString());
    QTest::keySequence(area(), rifai);
    QCOMPARE(area()->toPlainText(), u"ciao"_s);
}

void TestDecifra::keyCounting() {
    // 321 keys bring no warning, the 322nd does: Ctrl+D is that key, counted with code 4...
    const QString riga(321, u'x');
    QTest::keyClicks(area(), riga);
    QCOMPARE(avvisi, 0);
    QSignalSpy codici(controllo<AreaTesto>(*form, "txtArea"), &AreaTesto::carattereDigitato);
    QTest::keyClick(area(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(avvisi, 1);
    QCOMPARE(codici.size(), 1);
    QCOMPARE(codici.at(0).at(0).toInt(), 4);
    QCOMPARE(risultato(*form), riga);
    QCOMPARE(area()->toPlainText(), riga);

    // ...while the menu is no key stroke in the box, as pasting through it is none.
    clic(*form, "Command1");
    QTest::keyClicks(area(), riga);
    QMenu* const menu = supporto::apriMenu(area());
    QVERIFY(menu);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[0]).center());
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(risultato(*form), riga);
    QCOMPARE(avvisi, 1);
    QTest::keyClick(area(), 'x');
    QCOMPARE(avvisi, 2);
}

void TestDecifra::accessibleTexts() {
    QVERIFY(area()->accessibleDescription().contains(u"Decifra dallo Zirbolese"_s));
    QVERIFY(area()->accessibleDescription().contains(u"Ctrl+D"_s));
    QMenu* const menu = supporto::apriMenu(area());
    QVERIFY(menu);
    QAccessibleInterface* const menuAccessibile = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(menuAccessibile && menuAccessibile->childCount() > 0);
    QAccessibleInterface* const voceAccessibile = menuAccessibile->child(0);
    QCOMPARE(voceAccessibile->text(QAccessible::Name), u"Decifra dallo Zirbolese"_s);
    QCOMPARE(voceAccessibile->role(), QAccessible::MenuItem);
    QVERIFY(!menu->actions()[0]->whatsThis().isEmpty());
    QVERIFY(!menu->actions()[0]->toolTip().isEmpty());
    menu->close();
}

void TestDecifra::withoutDictionary() {
    // The dictionary is looked for at the first word with two origins: here there is none,
    // and the fixed rule decides, with no message box.
    QTemporaryDir vuota;
    qputenv("DICPATH", vuota.path().toLocal8Bit());
    QTest::keyClicks(area(), u"ennista asta omaRa"_s);
    QTest::keyClick(area(), Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(risultato(*form), u"enni a Roma"_s);
    QCOMPARE(avvisi, 0);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestDecifra::roundTripOfTheItalianText() {
    // The Italian test text translated by "TRADUCI", copied from the balloon, pasted into
    // the empty box and decoded gives back every word, but for the dictionary's listed
    // exceptions.
    QFile file(QStringLiteral(ZIRBOLESE_TESTO_ITALIANO));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(file.readAll());
    QFile elenco(QStringLiteral(ZIRBOLESE_ECCEZIONI));
    QVERIFY(elenco.open(QIODevice::ReadOnly));
    QSet<QString> eccezioni;
    for (const QString& riga : QString::fromUtf8(elenco.readAll()).split(u'\n')) {
        const QStringList coppia = riga.section(u'#', 0, 0).split(u' ', Qt::SkipEmptyParts);
        if (coppia.size() == 2)
            eccezioni.insert(coppia[0] + u' ' + coppia[1]);
    }
    QVERIFY(!eccezioni.isEmpty());

    QGuiApplication::clipboard()->setText(testo);
    QTest::keyClick(area(), Qt::Key_V, Qt::ControlModifier);
    clic(*form, "cmdTraduci");
    auto* const ris = controllo<QPlainTextEdit>(*form, "txtRis");
    ris->setFocus();
    QTest::keyClick(ris, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ris, Qt::Key_C, Qt::ControlModifier);
    const QString tradotto = QGuiApplication::clipboard()->text();
    QVERIFY(tradotto.size() > testo.size());

    clic(*form, "Command1");
    area()->setFocus();
    QTest::keyClick(area(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(area(), Qt::Key_D, Qt::ControlModifier);
    const QString decifrato = ris->toPlainText();

    // Everything but the letters comes back exactly; so does each word, or it is listed.
    QCOMPARE(QString(decifrato).remove(QRegularExpression(u"[A-Za-z]"_s)),
             QString(u' ' + testo + u' ').remove(QRegularExpression(u"[A-Za-z]"_s)).remove(u'\r'));
    const QStringList originali = parole(testo);
    const QStringList tornate = parole(decifrato);
    QCOMPARE(tornate.size(), originali.size());
    int diverse = 0;
    for (qsizetype i = 0; i < originali.size(); ++i) {
        if (originali[i] == tornate[i])
            continue;
        ++diverse;
        QVERIFY2(eccezioni.contains(originali[i] + u' ' + tornate[i]),
                 qPrintable(u"%1 came back as %2"_s.arg(originali[i], tornate[i])));
    }
    QVERIFY(diverse > 0); // the text holds words that the dictionary cannot decide
    qInfo("round trip: %lld words, %d come back as listed exceptions",
          static_cast<long long>(originali.size()), diverse);
}

QTEST_MAIN(TestDecifra)
#include "tst_decifra.moc"
