// The warning about an over-long sentence: which key strokes count, when it comes, and that
// typing is never held back.
#include "areatesto.h"
#include "dialoghi.h"
#include "supporto.h"
#include "tastiqt.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTimer>

using namespace Qt::StringLiterals;
using supporto::controllo;

namespace {

// A key stroke as the tests write it down: 'a' types a letter, '\n' is Enter, '\b' Backspace,
// 'E' Esc, 'V' Ctrl+V, 'J' Ctrl+J and 'C' Ctrl+Enter (both code 10), '[' Ctrl+[ (27), and
// '<' '^' 'D' 'H' 'S' 'F' 'T' are keys that type nothing: Left, Up, Delete, Home, Shift, F1, Tab.
void premi(QWidget* w, char tasto) {
    // Characters listed here stand for keys, so a test cannot type a capital 'D', 'E' or 'V' as a
    // letter through this function. Matching is case sensitive: 'e' falls through to the default
    // and is typed as itself.
    switch (tasto) {
    case '\n':
        QTest::keyClick(w, Qt::Key_Return);
        break;
    case '\b':
        QTest::keyClick(w, Qt::Key_Backspace);
        break;
    case 'E':
        QTest::keyClick(w, Qt::Key_Escape);
        break;
    case 'V':
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        break;
    case 'J':
        QTest::keyClick(w, Qt::Key_J, Qt::ControlModifier);
        break;
    case 'C':
        QTest::keyClick(w, Qt::Key_Return, Qt::ControlModifier);
        break;
    case '<':
        QTest::keyClick(w, Qt::Key_Left);
        break;
    case '^':
        QTest::keyClick(w, Qt::Key_Up);
        break;
    case 'D':
        QTest::keyClick(w, Qt::Key_Delete);
        break;
    case 'H':
        QTest::keyClick(w, Qt::Key_Home);
        break;
    case 'S':
        QTest::keyClick(w, Qt::Key_Shift);
        break;
    case 'F':
        QTest::keyClick(w, Qt::Key_F1);
        break;
    case 'T':
        QTest::keyClick(w, Qt::Key_Tab);
        break;
    case '[':
        QTest::keyClick(w, Qt::Key_BracketLeft, Qt::ControlModifier);
        break;
    default:
        QTest::keyClick(w, tasto);
        break;
    }
}

// The current style with one answer changed, to show that the warning's button stays without an
// icon even when the style asks for one. The base is created afresh from the style's name rather
// than wrapped, because setStyle() deletes the style it replaces.
class StileConIcone : public QProxyStyle {
public:
    StileConIcone()
        : QProxyStyle(QApplication::style()->name()) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* risposta) const override {
        // Only this hint is forced on; the others go to the base style, so the box is otherwise
        // drawn as usual.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, risposta);
    }
};

// Returns a QByteArray so that the data rows can join runs of keys with +: volte(6, '\n') + 'J' is
// seven strokes, where a plain char would only be added up as a number.
QByteArray volte(int n, char tasto) {
    return QByteArray(n, tasto);
}

} // namespace

// Each test, and each data row, gets a fresh window from init(), so the key count starts from
// zero. The rows below fix the rule: every 46th counted press adds a line, Enter adds one more,
// and from the seventh line on each counted press warns.
class TestGuardia : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void codiceCarattere_data();
    void codiceCarattere();
    void warnings_data();
    void warnings();
    void ctrlEnterBreaksTheLine();
    void keyReachesTheBoxAfterTheWarning();
    void aggiornaResetsTheCount();
    void pasteCountsOnce();
    void inputMethodCountsEachCharacter();
    void realMessageBox_data();
    void realMessageBox();

private:
    // Looked up at each call, as the window is a new one for every test.
    QWidget* area() const { return controllo(*form, "txtArea"); }

    std::unique_ptr<Form1> form;
    // Palette and style belong to the whole application and outlive the window, so
    // realMessageBox() would leak its own into later tests if these copies were not put back by
    // cleanup().
    QPalette tavolozzaProgramma;
    QString stileProgramma;
    // Warnings since init(), counted only when their text is the expected one.
    int avvisi = 0;
    QStringList testoAlMomento; // the input box's text as each warning appeared
};

void TestGuardia::init() {
    form = supporto::apriFinestra();
    avvisi = 0;
    testoAlMomento.clear();
    // Stands in for the user, so that no modal box opens and the key loops run on. QCOMPARE
    // returns from the lambda when the text differs: the test is marked as failed and that warning
    // is not counted.
    dialoghi::impostaRisposta([this](QMessageBox& box) {
        QCOMPARE(box.text(), u"La frase è troppo lunga! Basta così!"_s);
        ++avvisi;
        testoAlMomento << controllo<QPlainTextEdit>(*form, "txtArea")->toPlainText();
    });
    area()->setFocus();
}

// Runs once, before the first init(), so the palette and style saved here are the ones in force
// before any test changes them.
void TestGuardia::initTestCase() {
    supporto::preparaApplicazione();
    tavolozzaProgramma = QApplication::palette();
    stileProgramma = QApplication::style()->name();
}

void TestGuardia::cleanup() {
    // The answer set in init() reads the input box through form, so it is taken away before the
    // window is destroyed.
    dialoghi::impostaRisposta({});
    form.reset();
    QApplication::setPalette(tavolozzaProgramma);
    if (QApplication::style()->name() != stileProgramma)
        QApplication::setStyle(stileProgramma);
}

// Each row gives the key, the modifiers and the text that a key event carries, then the code
// expected from them. The text alone cannot decide: platforms report the same stroke with
// different texts, or with none.
void TestGuardia::codiceCarattere_data() {
    QTest::addColumn<int>("tasto");
    QTest::addColumn<Qt::KeyboardModifiers>("modificatori");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("codice");

    const Qt::KeyboardModifiers nessuno = Qt::NoModifier;
    const int niente = tastiqt::nessunCodice;
    QTest::newRow("letter") << int(Qt::Key_A) << nessuno << "a" << int('a');
    QTest::newRow("capital") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "A"
                             << int('A');
    // Beyond ASCII the code is the character's Unicode value, not a byte of some encoding: è gives
    // 0xe8 and the euro sign 0x20ac.
    QTest::newRow("accented") << int(Qt::Key_Egrave) << nessuno << u"è"_s << 0xe8;
    // AltGr arrives as Ctrl+Alt. The Ctrl in it must not turn the stroke into a control code: E
    // with Ctrl alone would be 5, while here the typed character counts.
    QTest::newRow("AltGr euro") << int(Qt::Key_E) << (Qt::ControlModifier | Qt::AltModifier)
                                << u"€"_s << 0x20ac;
    QTest::newRow("Enter") << int(Qt::Key_Return) << nessuno << "\r" << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << "\r" << 13;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << nessuno << "\b" << 8;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << nessuno << "\x1b" << 27;
    // Three reports of one stroke must agree. The code comes from the letter's place in the
    // alphabet, V being the 22nd, whatever the text says.
    QTest::newRow("Ctrl+V reported as v")
        << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << "v" << 22;
    QTest::newRow("Ctrl+V reported as 22")
        << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x16" << 22;
    QTest::newRow("Ctrl+V without text")
        << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << "" << 22;
    QTest::newRow("Ctrl+Shift+A") << int(Qt::Key_A) << (Qt::ControlModifier | Qt::ShiftModifier)
                                  << "" << 1;
    // Ctrl turns Enter's 13 into 10, even though the event's text is still a carriage return. The
    // difference matters to the count, where 13 adds a line and 10 is an ordinary key.
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << "\r" << 10;
    QTest::newRow("Ctrl+keypad Enter")
        << int(Qt::Key_Enter) << (Qt::ControlModifier | Qt::KeypadModifier) << "" << 10;
    QTest::newRow("Ctrl+J") << int(Qt::Key_J) << Qt::KeyboardModifiers(Qt::ControlModifier) << "\n"
                            << 10;
    // Tab and Delete do carry a text, a control character, and still must give no code: a test for
    // empty text would not be enough to leave them out.
    QTest::newRow("Tab") << int(Qt::Key_Tab) << nessuno << "\t" << niente;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << nessuno << "\x7f" << niente;
    QTest::newRow("Left") << int(Qt::Key_Left) << nessuno << "" << niente;
    QTest::newRow("F1") << int(Qt::Key_F1) << nessuno << "" << niente;
    QTest::newRow("Shift") << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier) << ""
                           << niente;
    // X11 reports the control code as the text, or nothing.
    QTest::newRow("Ctrl+[") << int(Qt::Key_BracketLeft)
                            << Qt::KeyboardModifiers(Qt::ControlModifier) << "\x1b" << 27;
    QTest::newRow("Ctrl+\\") << int(Qt::Key_Backslash) << Qt::KeyboardModifiers(Qt::ControlModifier)
                             << "\x1c" << 28;
    QTest::newRow("Ctrl+]") << int(Qt::Key_BracketRight)
                            << Qt::KeyboardModifiers(Qt::ControlModifier) << "" << 29;
    // Ctrl with a digit has no control code, so it must not fall back to the code of the digit
    // itself.
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << Qt::KeyboardModifiers(Qt::ControlModifier) << ""
                            << niente;
}

void TestGuardia::codiceCarattere() {
    QFETCH(int, tasto);
    QFETCH(Qt::KeyboardModifiers, modificatori);
    QFETCH(QString, testo);
    QFETCH(int, codice);
    QCOMPARE(tastiqt::codiceCarattere(tasto, modificatori, testo), codice);
}

// The limit is seven lines. Letters alone reach it at 7 × 46 = 322 presses, Enters alone at seven.
// An Enter is also a press, so both counts go up together.
void TestGuardia::warnings_data() {
    QTest::addColumn<QByteArray>("tasti");
    QTest::addColumn<int>("avvisiAttesi");

    QTest::newRow("six Enters") << volte(6, '\n') << 0;
    QTest::newRow("seven Enters") << volte(7, '\n') << 1;
    // Seven Enters warn once, then a, b and Backspace once each, which makes four; Left types
    // nothing and adds none.
    QTest::newRow("and every key after") << volte(7, '\n') + "ab\b<" << 4;
    QTest::newRow("321 letters") << volte(321, 'a') << 0;
    QTest::newRow("322 letters") << volte(322, 'a') << 1;
    // The first Enter is the 46th press and adds two lines.
    QTest::newRow("Enter as the 46th press, five Enters") << volte(45, 'a') + volte(5, '\n') << 0;
    QTest::newRow("Enter as the 46th press, six Enters") << volte(45, 'a') + volte(6, '\n') << 1;
    QTest::newRow("Backspace counts") << volte(321, 'a') + '\b' << 1;
    QTest::newRow("Esc counts") << volte(321, 'a') + 'E' << 1;
    // 300 letters, 21 Backspaces and one letter make 322 presses, though far fewer characters are
    // left in the box: presses are counted, not the length of the text.
    QTest::newRow("deleting lowers nothing") << volte(300, 'a') + volte(21, '\b') + 'a' << 1;
    QTest::newRow("code 10 is an ordinary key") << volte(6, '\n') + 'J' << 0;
    // Six Enters are six lines and six presses. With 39 more the count is 45, one short of a full
    // line; the fortieth in the next row is the 46th press and brings the seventh line.
    QTest::newRow("so is Ctrl+Enter") << volte(6, '\n') + volte(39, 'C') << 0;
    QTest::newRow("... which fills a line as any key") << volte(6, '\n') + volte(40, 'C') << 1;
    QTest::newRow("Ctrl+[ counts") << volte(321, 'a') + '[' << 1;
    QTest::newRow("keys that type nothing") << volte(321, 'a') + "<^DHSFT" << 0;
    QTest::newRow("... and then one that does") << volte(321, 'a') + "<^DHSF" + 'a' << 1;
}

void TestGuardia::warnings() {
    QFETCH(QByteArray, tasti);
    QFETCH(int, avvisiAttesi);

    for (const char tasto : tasti) {
        // Tab leaves the box; bring the focus back as a user would.
        area()->setFocus();
        premi(area(), tasto);
    }
    QCOMPARE(avvisi, avvisiAttesi);
}

void TestGuardia::ctrlEnterBreaksTheLine() {
    auto* const box = controllo<AreaTesto>(*form, "txtArea");
    // Records the code sent out for each key, so the test can compare what is counted with what
    // lands in the text.
    QSignalSpy codici(box, &AreaTesto::carattereDigitato);
    QTest::keyClick(box, 'a');
    QTest::keyClick(box, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(box, 'b');
    QTest::keyClick(box, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    QTest::keyClick(box, 'c');
    // U+2029 is how toRawText() shows the end of a block. Ctrl+Enter must start a new block, not
    // put in a U+2028, which would stay inside the same one.
    QCOMPARE(box->document()->toRawText(), u"a\u2029b\u2029c"_s);
    QList<int> visti;
    for (const QList<QVariant>& argomenti : codici)
        visti << argomenti.at(0).toInt();
    QCOMPARE(visti, QList<int>({'a', 10, 'b', 10, 'c'}));
    // The translation sees line breaks.
    QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
    QCOMPARE(controllo<QPlainTextEdit>(*form, "txtRis")->document()->toRawText(),
             u" asta\u2029ba\u2029ca "_s);
}

void TestGuardia::keyReachesTheBoxAfterTheWarning() {
    QTest::keyClicks(area(), QString::fromLatin1(volte(321, 'a')));
    // The 322nd press. The warning comes while the key is being handled, before its letter is in
    // the box: the text noted at that moment has no z, the text afterwards ends with it.
    QTest::keyClick(area(), 'z');
    QCOMPARE(avvisi, 1);
    QVERIFY(!testoAlMomento.first().contains(u'z'));
    QVERIFY(controllo<QPlainTextEdit>(*form, "txtArea")->toPlainText().endsWith(u'z'));
}

void TestGuardia::aggiornaResetsTheCount() {
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(area(), Qt::Key_Return);
    QCOMPARE(avvisi, 1);
    QTest::mouseClick(controllo(*form, "Command1"), Qt::LeftButton);
    area()->setFocus();
    // Without the reset this very key would warn. After it, the letter and six Enters make seven
    // presses but only six lines, so the count of warnings stays at one until the next Enter.
    QTest::keyClick(area(), 'a');
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(area(), Qt::Key_Return);
    QCOMPARE(avvisi, 1);
    QTest::keyClick(area(), Qt::Key_Return);
    QCOMPARE(avvisi, 2);
}

void TestGuardia::pasteCountsOnce() {
    const QString lungo(5000, u'x');
    QGuiApplication::clipboard()->setText(lungo);
    // 320 letters and a paste are 321 presses, still below the limit despite the 5000 characters
    // pasted; the second paste is the 322nd and warns.
    QTest::keyClicks(area(), QString::fromLatin1(volte(320, 'a')));
    QTest::keyClick(area(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(avvisi, 0);
    // Read through testo(), which leaves out the breaks the box puts inside very long words, so
    // that the sizes can be added up exactly.
    QCOMPARE(controllo<AreaTesto>(*form, "txtArea")->testo().size(), 320 + lungo.size());
    QTest::keyClick(area(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(avvisi, 1);
}

void TestGuardia::inputMethodCountsEachCharacter() {
    QTest::keyClicks(area(), QString::fromLatin1(volte(319, 'a')));
    QInputMethodEvent composto;
    composto.setCommitString(u"è😀"_s); // two characters, three UTF-16 units
    // 319 letters and two characters make 321. Counting UTF-16 units would give 322, as the emoji
    // takes two, and the warning would come one character early.
    QApplication::sendEvent(area(), &composto);
    QCOMPARE(avvisi, 0);
    QCOMPARE(controllo<QPlainTextEdit>(*form, "txtArea")->toPlainText().right(3), u"è😀"_s);
    QInputMethodEvent altro;
    altro.setCommitString(u"ù"_s);
    QApplication::sendEvent(area(), &altro);
    QCOMPARE(avvisi, 1);
}

void TestGuardia::realMessageBox_data() {
    QTest::addColumn<QString>("chiusura");
    QTest::newRow("OK clicked") << "click";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close box") << "close";
}

void TestGuardia::realMessageBox() {
    QFETCH(QString, chiusura);
    // With no answer set, the real message box opens and has to be closed by the timer below.
    dialoghi::impostaRisposta({});
    // Under a dark desktop palette the box still looks as under a light one, and a style that
    // gives dialog buttons icons, as some desktops' styles do, gives its button none.
    QApplication::setPalette(supporto::tavolozzaScura());
    // The application takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(new StileConIcone);

    // What the box showed, written down while it is open and checked once it is closed: a
    // failing check must not leave a modal box waiting for an answer.
    struct {
        bool visto = false;
        bool chiuso = false;
        QString testo, titolo, pulsante;
        QMessageBox::Icon icona = QMessageBox::NoIcon;
        qsizetype pulsanti = 0;
        QMessageBox::StandardButton standard = QMessageBox::NoButton;
        bool iconaPulsante = false;
        QColor sfondo, inchiostro;
        Qt::WindowFlags bandiere;
    } box;
    QTimer controllore;
    // The key press that warns does not return until the box is closed, so the box can only be
    // looked at from a timer, which goes on firing in the box's own event loop. Until a box is
    // open, each tick does nothing.
    connect(&controllore, &QTimer::timeout, [&] {
        auto* const aperta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!aperta)
            return;
        // Stopped before the box is touched, so that events handled during the grab or the click
        // cannot start a second round.
        controllore.stop();
        box.visto = true;
        box.testo = aperta->text();
        box.titolo = aperta->windowTitle();
        box.icona = aperta->icon();
        box.bandiere = aperta->windowFlags();
        box.pulsanti = aperta->buttons().size();
        // value(0) gives null on an empty list, where at(0) would assert; a box without buttons
        // then fails the checks below instead of ending the program.
        QAbstractButton* const ok = aperta->buttons().value(0);
        if (ok) {
            box.standard = aperta->standardButton(ok);
            // Some styles or platforms mark a shortcut letter, as in "&OK"; the mark is not part
            // of what the user reads.
            box.pulsante = ok->text().remove(u'&');
            box.iconaPulsante = !ok->icon().isNull();
        }
        const QImage immagine = aperta->grab().toImage();
        box.sfondo = supporto::pixel(immagine, 2, 2);
        const QWidget* const etichetta = aperta->findChild<QLabel*>(u"qt_msgbox_label"_s);
        // Qt gives the label with the message this object name. Were it not found, the ink would
        // stay an invalid colour and the comparison with black would fail.
        if (etichetta)
            box.inchiostro = supporto::piuScuro(immagine, etichetta->geometry());

        if (chiusura == u"click" && ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        else if (chiusura == u"enter")
            QTest::keyClick(aperta, Qt::Key_Return);
        else if (chiusura == u"esc")
            QTest::keyClick(aperta, Qt::Key_Escape);
        else
            aperta->close();
        // If the chosen way did not close the box, that is noted first and the box is then
        // rejected by force: the key press below can return, and the test fails instead of
        // hanging.
        box.chiuso = !aperta->isVisible();
        if (!box.chiuso)
            aperta->reject();
    });
    controllore.start(20);

    // Six lines by Enter, and a seventh full of key presses: its 46th press warns.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(area(), Qt::Key_Return);
    QTest::keyClicks(area(), QString::fromLatin1(volte(39, 'a')));
    // Six Enters and 39 letters are 45 presses and six lines, so nothing may have opened yet.
    QVERIFY(!box.visto);
    QTest::keyClick(area(), 'q');
    QVERIFY(box.visto);
    QVERIFY(box.chiuso);
    QVERIFY(!QApplication::activeModalWidget());
    // The real box takes the focus while it is open, and the letter that set it off must still
    // reach the input box.
    QVERIFY(controllo<QPlainTextEdit>(*form, "txtArea")->toPlainText().endsWith(u'q'));

    QCOMPARE(box.testo, u"La frase è troppo lunga! Basta così!"_s);
    QCOMPARE(box.titolo, u"Zirbolese1"_s);
    QCOMPARE(box.icona, QMessageBox::NoIcon);
    QCOMPARE(box.pulsanti, 1);
    QCOMPARE(box.standard, QMessageBox::Ok);
    // A plain "OK", though the style gives dialog buttons icons.
    QCOMPARE(box.pulsante, u"OK"_s);
    QVERIFY(!box.iconaPulsante);
    // Black text on the light grey of the standard scheme.
    QCOMPARE(box.sfondo, QColor(0xef, 0xef, 0xef));
    QCOMPARE(box.inchiostro, QColor(0, 0, 0));
    // A title and a close box, and neither maximise nor minimise, whatever the window manager.
    QVERIFY(box.bandiere.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(box.bandiere.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!box.bandiere.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!box.bandiere.testFlag(Qt::WindowMinimizeButtonHint));
}

// The macro creates the application object before any slot runs, so initTestCase() can already
// read its palette and style. The class is declared in a .cpp file, which is why its moc output is
// included here.
QTEST_MAIN(TestGuardia)
#include "tst_guardia.moc"
