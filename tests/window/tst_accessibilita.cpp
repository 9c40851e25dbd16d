// What a screen reader learns of the window: every control named in words, the names telling
// the controls apart and matching what is seen, and the texts of both boxes readable.
#include "supporto.h"

#include <zirbolese/configurazione.h>

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>

using namespace Qt::StringLiterals;
using supporto::controllo;

namespace {

// Names looked up one by one by namesTellTheControlsApart. Line1 and Shape1 appear only here, not
// among the rows of everyControlIsNamed_data, so their role and description go unchecked while
// their names must still be non-empty and distinct.
const char* const tuttiIControlli[] = {"txtRis",     "Command3", "List1",  "Command2", "Command1",
                                       "cmdTraduci", "txtArea",  "Label2", "Label1",   "Lblsito",
                                       "Line1",      "Shape1",   "Image1"};

// Null when no direct child of the window has that name. The interface belongs to Qt's
// accessibility cache, so callers must not delete it, and it is of no use once the window is gone.
QAccessibleInterface* interfaccia(const Form1& form, const char* nome) {
    QWidget* const w = controllo(form, nome);
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

// Reads the whole text the way assistive software does, through the text interface and not the
// widget. A control without that interface gives an empty string, the same as an empty box.
QString testoDi(QAccessibleInterface* i) {
    QAccessibleTextInterface* const t = i->textInterface();
    return t ? t->text(0, t->characterCount()) : QString();
}

} // namespace

class TestAccessibilita : public QObject {
    Q_OBJECT

private slots:
    // The set-up casts the application instance to QApplication and dereferences it, so that
    // object must exist before this runs; QTEST_MAIN creates it.
    void initTestCase() { supporto::preparaApplicazione(); }
    // Qt Test calls init and cleanup around each test function and each data row, so clicks and
    // typed text never carry over from one to the next.
    void init() { form = supporto::apriFinestra(); }
    void cleanup() { form.reset(); }

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void namesTellTheControlsApart();
    void helpButtonNameFollowsItsCaption();
    void linkNamesItsAddress();
    void bothBoxesReadOut();
    void balloonNameSaysWhatItHolds();
    void hiddenHelpRowsAreNotVisible();

private:
    std::unique_ptr<Form1> form;
};

void TestAccessibilita::everyControlIsNamed_data() {
    QTest::addColumn<QAccessible::Role>("ruolo");
    // Whether it is worked with, so its name alone may not say enough.
    QTest::addColumn<bool>("descritto");

    // The row's tag is also the control's object name: the test reads it back with currentDataTag
    // to find the widget, so renaming a row breaks the lookup.
    QTest::newRow("txtRis") << QAccessible::EditableText << true;
    QTest::newRow("Command3") << QAccessible::Button << true;
    QTest::newRow("List1") << QAccessible::List << true;
    QTest::newRow("Command2") << QAccessible::Button << true;
    QTest::newRow("Command1") << QAccessible::Button << true;
    QTest::newRow("cmdTraduci") << QAccessible::Button << true;
    QTest::newRow("txtArea") << QAccessible::EditableText << true;
    QTest::newRow("Label2") << QAccessible::StaticText << false;
    QTest::newRow("Label1") << QAccessible::StaticText << false;
    QTest::newRow("Lblsito") << QAccessible::StaticText << true;
    QTest::newRow("Image1") << QAccessible::Graphic << true;
}

void TestAccessibilita::everyControlIsNamed() {
    QFETCH(QAccessible::Role, ruolo);
    QFETCH(bool, descritto);
    const QByteArray nome = QTest::currentDataTag();

    QAccessibleInterface* const i = interfaccia(*form, nome.constData());
    QVERIFY(i && i->isValid());
    QCOMPARE(i->role(), ruolo);
    const QString detto = i->text(QAccessible::Name);
    QVERIFY(!detto.isEmpty());
    // A description that only repeated the name would add nothing for the listener, hence the
    // comparison as well as the check for emptiness.
    if (descritto) {
        const QString descrizione = i->text(QAccessible::Description);
        QVERIFY(!descrizione.isEmpty());
        QVERIFY(descrizione != detto);
    }

    // What is read contains what is seen, so a user told "press TRADUCI" finds it by voice.
    QString visto;
    if (const auto* pulsante = qobject_cast<const QAbstractButton*>(controllo(*form, nome)))
        visto = pulsante->text();
    else if (const auto* label = qobject_cast<const QLabel*>(controllo(*form, nome)))
        visto = label->text();
    // Stays empty for a control that is neither a button nor a label, such as a text box, and for
    // a label without text; there is then no caption to compare.
    if (!visto.isEmpty())
        QVERIFY2(detto.contains(visto, Qt::CaseInsensitive),
                 qPrintable(u"\"%1\" does not say \"%2\""_s.arg(detto, visto)));
}

void TestAccessibilita::namesTellTheControlsApart() {
    QSet<QString> nomi;
    for (const char* nome : tuttiIControlli) {
        QAccessibleInterface* const i = interfaccia(*form, nome);
        QVERIFY2(i, nome);
        const QString detto = i->text(QAccessible::Name);
        QVERIFY2(!detto.isEmpty(), nome);
        // Checked before the insertion, or each name would find itself. The comparison is exact,
        // so names differing only in case count as different.
        QVERIFY2(!nomi.contains(detto), qPrintable(u"%1: \"%2\" again"_s.arg(nome, detto)));
        nomi.insert(detto);
    }
}

void TestAccessibilita::helpButtonNameFollowsItsCaption() {
    auto* const pulsante = controllo<QPushButton>(*form, "Command3");
    QAccessibleInterface* const i = QAccessible::queryAccessibleInterface(pulsante);
    QStringList descrizioni;
    for (int clic = 0; clic < 3; ++clic) {
        const QString detto = i->text(QAccessible::Name);
        QVERIFY2(detto.contains(pulsante->text(), Qt::CaseInsensitive),
                 qPrintable(u"\"%1\" under the caption %2"_s.arg(detto, pulsante->text())));
        // Read before the click, so entry k describes the button after k clicks: 0 at the start, 1
        // with the help toggled once, 2 after it is toggled back. The same interface serves all
        // three passes and has to follow the caption.
        descrizioni << i->text(QAccessible::Description);
        QTest::mouseClick(pulsante, Qt::LeftButton);
    }
    // Showing the help and hiding it are told apart, and hiding it tells as at the start.
    QVERIFY(descrizioni[0] != descrizioni[1]);
    QCOMPARE(descrizioni[2], descrizioni[0]);
}

void TestAccessibilita::linkNamesItsAddress() {
    QAccessibleInterface* const i = interfaccia(*form, "Lblsito");
    QVERIFY(i->text(QAccessible::Name).contains(QStringLiteral(ZIRBOLESE_INDIRIZZO_SITO)));
}

void TestAccessibilita::bothBoxesReadOut() {
    supporto::digita(controllo(*form, "txtArea"), u"Ciao, amico mio"_s);
    QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
    QCOMPARE(testoDi(interfaccia(*form, "txtArea")), u"Ciao, amico mio"_s);
    const QString traduzione = testoDi(interfaccia(*form, "txtRis"));
    QVERIFY(traduzione.contains(u"iaoCa, amicosta ioma"_s));
    // Beyond containing the translation, the accessible text must equal the box's own text,
    // character for character.
    QCOMPARE(traduzione, controllo<QPlainTextEdit>(*form, "txtRis")->toPlainText());
}

void TestAccessibilita::balloonNameSaysWhatItHolds() {
    QAccessibleInterface* const fumetto = interfaccia(*form, "txtRis");
    QWidget* const area = controllo(*form, "txtArea");
    QCOMPARE(fumetto->text(QAccessible::Name), u"Traduzione in Zirbolese"_s);
    // "omaRa" is "Roma" encoded: drop the final "a" and move the "R" back to the front. Decoding
    // must give exactly "Roma", with no framing blanks.
    supporto::digita(area, u"omaRa"_s);
    QTest::keyClick(area, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(testoDi(fumetto), u"Roma"_s);
    const QString decifrata = fumetto->text(QAccessible::Name);
    QVERIFY2(decifrata.contains(u"italiano"_s), qPrintable(decifrata));
    QVERIFY(fumetto->text(QAccessible::Description).contains(u"italiano"_s));
    QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
    QCOMPARE(fumetto->text(QAccessible::Name), u"Traduzione in Zirbolese"_s);
    // Decodes again so that the name has changed once more before Command1 is clicked; otherwise
    // the last comparison would pass even if that click left the name alone.
    QTest::keyClick(area, Qt::Key_D, Qt::ControlModifier);
    QTest::mouseClick(controllo(*form, "Command1"), Qt::LeftButton);
    QCOMPARE(fumetto->text(QAccessible::Name), u"Traduzione in Zirbolese"_s);
}

// The help's rows are read out while it is shown, and none is reported visible while it is
// hidden.
void TestAccessibilita::hiddenHelpRowsAreNotVisible() {
    QAccessibleInterface* const lista = interfaccia(*form, "List1");
    const auto visibili = [lista] {
        int n = 0;
        // Adds 1 for each child whose invisible flag is clear. The states are queried afresh at
        // each call, so the same lambda serves before, during and after the help is shown.
        for (int i = 0; i < lista->childCount(); ++i)
            n += !lista->child(i)->state().invisible;
        return n;
    };
    // The help starts hidden in a new window, so the first click on Command3 shows it and the
    // second hides it.
    QVERIFY(lista->state().invisible);
    QCOMPARE(visibili(), 0);
    QTest::mouseClick(controllo(*form, "Command3"), Qt::LeftButton);
    QVERIFY(!lista->state().invisible);
    QCOMPARE(lista->childCount(), 12);
    // Asks for more than zero and not for all 12, so the test does not depend on how many rows fit
    // in the list's visible area.
    QVERIFY(visibili() > 0);
    QCOMPARE(lista->child(0)->text(QAccessible::Name), u"SIMBOLI:"_s);
    QTest::mouseClick(controllo(*form, "Command3"), Qt::LeftButton);
    QVERIFY(lista->state().invisible);
    QCOMPARE(visibili(), 0);
}

QTEST_MAIN(TestAccessibilita)
#include "tst_accessibilita.moc"
