// The window as a person sees and uses it: layout, looks, the four commands and the balloon.
#include "esempi.h"
#include "supporto.h"

#include <zirbolese/configurazione.h>

#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;
using supporto::controllo;
using supporto::piuScuro;
using supporto::pixel;

namespace {

// The expected colours are literals, not read back from the palette, so a change in the program's
// colour scheme makes the comparisons fail instead of passing unnoticed.
const QColor sfondo(255, 250, 250);
const QColor testoBox(18, 41, 120);
const QColor bianco(255, 255, 255);
const QColor nero(0, 0, 0);
const QColor evidenziato(0x30, 0x8c, 0xc6); // the selection of the standard light scheme

// Sends a press and release to the middle of the named child, so a command runs by the same route
// as for a user. The const form is no obstacle: constness does not reach its child widgets, which
// the click does change.
void clic(const Form1& form, const char* pulsante) {
    QTest::mouseClick(controllo(form, pulsante), Qt::LeftButton);
}

QString risultato(const Form1& form) {
    return controllo<QPlainTextEdit>(form, "txtRis")->document()->toRawText();
}

QString ingresso(const Form1& form) {
    return controllo<QPlainTextEdit>(form, "txtArea")->document()->toRawText();
}

// QColor::lightness() is the mean of the largest and smallest channel, from 0 to 255, so a pixel
// need not be pure black to count: (60, 20, 40) gives 40.
bool scuro(const QColor& c) {
    return c.lightness() < 128;
}

} // namespace

// Qt Test finds the private slots by name and runs them in the order of declaration. init() and
// cleanup() surround each test, and each data row of a test, so no row sees the text, focus or
// help state that another one left.
class TestFinestra : public QObject {
    Q_OBJECT

private slots:
    // The order matters: the desktop's palette has to be read before the application is prepared,
    // and the program's own afterwards, or the two members would hold the same colours.
    void initTestCase() {
        tavolozzaDesktop = QApplication::palette();
        supporto::preparaApplicazione();
        tavolozzaProgramma = QApplication::palette();
    }
    void init() { form = supporto::apriFinestra(); }
    // Runs after a failed test as well, so the dark palette that pixels() installs cannot leak
    // into the next test. The window goes first and so never sees the palette being put back.
    void cleanup() {
        form.reset();
        QApplication::setPalette(tavolozzaProgramma);
    }

    void startState();
    // A slot named after a test plus _data supplies its rows, and the test runs once for each. The
    // pairing is by name alone, so the two have to be renamed together.
    void layout_data();
    void layout();
    void fontsAndColours();
    void helpRows();
    void focusOrder();

    void translatesWhatIsTyped_data();
    void translatesWhatIsTyped();
    void translateWithEmptyInput();
    void translateTwiceAndUnderTheHelp();
    void aggiornaStartsOver();
    void helpToggles();
    void fineEndsTheProgram();
    void closeBoxEndsTheProgram();

    void pixels_data();
    void pixels();
    void pictureIsTheArt();
    void selectionOnlyWithFocus_data();
    void selectionOnlyWithFocus();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void resultCanBeCopied();
    void pasteWithoutText();
    void italianContextMenu();
    void contextMenuColours();

private:
    // Owns the window under test. Assigning a newly opened one builds it before the old one is
    // destroyed, so pointers to controls taken earlier dangle from then on.
    std::unique_ptr<Form1> form;
    QPalette tavolozzaDesktop;   // as the desktop's theme gave it
    QPalette tavolozzaProgramma; // once the program has set itself up
};

void TestFinestra::startState() {
    QCOMPARE(form->windowTitle(),
             u"Traduco in Zirbolese - di Velmira Orvandi e Galvino Sarpolenti"_s);
    QCOMPARE(form->size(), QSize(554, 444));
    // Of one size, as a form whose border cannot be dragged.
    QCOMPARE(form->minimumSize(), QSize(554, 444));
    QCOMPARE(form->maximumSize(), QSize(554, 444));
    QVERIFY(!form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(form->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Compares the centres of the window without its frame and of the screen area left free by
    // panels. Halving odd sizes can cost a pixel, so a total offset of one is accepted: (1, 0)
    // passes, (1, 1) does not.
    const QPoint scarto = form->geometry().center() - form->screen()->availableGeometry().center();
    QVERIFY2(scarto.manhattanLength() <= 1,
             qPrintable(QStringLiteral("off centre by %1, %2").arg(scarto.x()).arg(scarto.y())));

    // isHidden() is about the control itself, while isVisible() also needs its parents to be
    // shown. The second loop thus proves that the window is on screen too.
    for (const char* nascosto : {"List1", "Shape1", "Line1"})
        QVERIFY2(controllo(*form, nascosto)->isHidden(), nascosto);
    for (const char* visibile : {"txtRis", "Command3", "Command2", "Command1", "cmdTraduci",
                                 "txtArea", "Label2", "Label1", "Lblsito", "Image1"})
        QVERIFY2(controllo(*form, visibile)->isVisible(), visibile);

    QVERIFY(ingresso(*form).isEmpty());
    QVERIFY(risultato(*form).isEmpty());
    // Later tests start from this: focusOrder() counts its Tab presses from the input box.
    QCOMPARE(QApplication::focusWidget(), controllo(*form, "txtArea"));

    // Typing goes straight into the input box.
    QTest::keyClicks(QApplication::focusWidget(), u"ciao"_s);
    QCOMPARE(ingresso(*form), u"ciao"_s);
}

// The values of each row must follow the columns in number, order and type, since layout() fetches
// them by name and type. An empty text means that no caption is compared for a label; for the text
// boxes and the list only the rectangle counts.
void TestFinestra::layout_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QRect>("rettangolo");
    QTest::addColumn<QString>("testo");

    QTest::newRow("txtRis") << "txtRis" << QRect(152, 272, 377, 129) << "";
    QTest::newRow("Command3") << "Command3" << QRect(160, 176, 90, 41) << "AIUTO";
    QTest::newRow("List1") << "List1" << QRect(16, 8, 521, 158) << "";
    QTest::newRow("Command2") << "Command2" << QRect(448, 176, 90, 41) << "FINE";
    QTest::newRow("Command1") << "Command1" << QRect(352, 176, 90, 41) << "AGGIORNA";
    QTest::newRow("cmdTraduci") << "cmdTraduci" << QRect(256, 176, 90, 41) << "TRADUCI";
    QTest::newRow("txtArea") << "txtArea" << QRect(160, 24, 377, 129) << "";
    // Rectangles are relative to the form and not clipped by it: this one ends at 432 + 17 = 449,
    // though the form is 444 high.
    QTest::newRow("Label2") << "Label2" << QRect(72, 432, 145, 17) << "Grazie a Tintavolo";
    QTest::newRow("Label1") << "Label1" << QRect(168, 416, 209, 17) << "Vieni a trovarci sul sito";
    // The caption comes from a macro, so another address needs no change here, but layout() still
    // demands that it fit into 153 pixels in bold.
    QTest::newRow("Lblsito") << "Lblsito" << QRect(384, 416, 153, 17) << ZIRBOLESE_INDIRIZZO_SITO;
    // Spans x from 88 to 144 and so ends where the outline, Shape1, begins. The points that
    // pixels() probes on the tail depend on this rectangle.
    QTest::newRow("Line1") << "Line1" << QRect(88, 288, 57, 17) << "";
    // Leaves eight pixels on every side of txtRis: 152 - 144 on the left, 272 - 264 above, 537 -
    // 529 on the right and 409 - 401 below.
    QTest::newRow("Shape1") << "Shape1" << QRect(144, 264, 393, 145) << "";
    QTest::newRow("Image1") << "Image1" << QRect(0, 216, 136, 229) << "";
}

void TestFinestra::layout() {
    QFETCH(QString, nome);
    QFETCH(QRect, rettangolo);
    QFETCH(QString, testo);

    // The temporary byte array lives until the end of this full statement, so the pointer is valid
    // for the whole lookup but must not be kept.
    const QWidget* const w = controllo(*form, nome.toLatin1().constData());
    // Leaves the test when the name finds nothing, before the pointer is used below.
    QVERIFY(w);
    QCOMPARE(w->geometry(), rettangolo);
    // Buttons need some air around the caption: with a width of 90, the text has to stay under 82
    // pixels. A label may use its full width.
    if (const auto* pulsante = qobject_cast<const QAbstractButton*>(w)) {
        QCOMPARE(pulsante->text(), testo);
        // Fully readable in the window's own font.
        QVERIFY(w->fontMetrics().horizontalAdvance(testo) < w->width() - 8);
    } else if (const auto* label = qobject_cast<const QLabel*>(w); label && !testo.isEmpty()) {
        QCOMPARE(label->text(), testo);
        // Works on a copy of the font, so the label itself stays as it is. Bold text usually runs
        // wider, and measuring it here makes sure that nothing is cut off when the pointer is over
        // the link.
        QFont grassetto = w->font();
        grassetto.setBold(true); // the link turns bold under the pointer
        QVERIFY(QFontMetrics(grassetto).horizontalAdvance(testo) <= w->width());
    }
}

void TestFinestra::fontsAndColours() {
    for (const char* nome : {"txtArea", "txtRis"}) {
        const auto* box = controllo<QPlainTextEdit>(*form, nome);
        // The program's own face, whatever an installed "Courier" would be (tst_facce).
        QCOMPARE(QFontInfo(box->font()).family(), u"Liberation Mono"_s);
        // This is the size asked for, whereas QFontInfo reports the font that was really matched.
        // At 96 dots per inch 9.75 points are exactly 13 pixels, and the 8.25 used further down
        // are 11.
        QCOMPARE(box->font().pointSizeF(), 9.75);
        QVERIFY2(QFontInfo(box->font()).fixedPitch(), nome);
        QCOMPARE(box->palette().color(QPalette::Text), QColor(18, 41, 120));
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        // Tab must leave the box instead of typing a tab character; focusOrder() and
        // enterPressesTheFocusedButton() both rely on it.
        QVERIFY(box->tabChangesFocus());
    }
    const auto* ris = controllo<QPlainTextEdit>(*form, "txtRis");
    QVERIFY(ris->isReadOnly());
    QCOMPARE(ris->frameShape(), QFrame::NoFrame);
    // With no frame and the form's own background colour, the empty result box cannot be told from
    // the form until a translation brings up the balloon.
    QCOMPARE(ris->palette().color(QPalette::Base), sfondo);
    const auto* area = controllo<QPlainTextEdit>(*form, "txtArea");
    QVERIFY(!area->isReadOnly());
    QVERIFY(area->frameShape() != QFrame::NoFrame);

    for (const char* nome : {"List1", "Label2"}) {
        const QFont f = controllo(*form, nome)->font();
        QCOMPARE(QFontInfo(f).family(), u"DejaVu Sans"_s);
        QCOMPARE(f.pointSizeF(), 8.25);
    }
    QCOMPARE(controllo(*form, "List1")->palette().color(QPalette::Text), QColor(18, 41, 120));
    for (const char* nome : {"txtRis", "txtArea", "List1", "Label2", "Label1", "Lblsito",
                             "Command1", "Command2", "Command3", "cmdTraduci"}) {
        const QFont f = controllo(*form, nome)->font();
        QVERIFY2(!f.bold() && !f.italic() && !f.underline(), nome);
    }
    // alignment() also carries the vertical flags, so the mask leaves just the horizontal part to
    // compare.
    QCOMPARE(controllo<QLabel>(*form, "Label1")->alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignRight);

    // In a dialog either flag would let Enter press a button that does not have the focus.
    for (const char* nome : {"Command1", "Command2", "Command3", "cmdTraduci"}) {
        const auto* b = controllo<QPushButton>(*form, nome);
        QVERIFY2(!b->isDefault() && !b->autoDefault(), nome);
    }
}

void TestFinestra::helpRows() {
    const auto* list = controllo<QListWidget>(*form, "List1");
    // Has to come first: item() returns null past the last row, and the lines below use its result
    // without a test. The texts are compared to the letter, double and trailing spaces included.
    QCOMPARE(list->count(), 12);
    QCOMPARE(list->item(0)->text(), u"SIMBOLI:"_s);
    QCOMPARE(list->item(6)->text(),
             u"se una parola inizia con una vocale, resta com'è e si aggiunge alla fine \"sta\""_s);
    QCOMPARE(list->item(7)->text(),
             u"se una parola inizia con una consonante, questa viene spostata alla fine, "_s);
    QCOMPARE(list->item(8)->text(), u"quindi si aggiunge la lettera \"a\"."_s);
    QCOMPARE(list->item(10)->text(), u"scrivi una frase DI MASSIMO 6  RIGHE nell'area di testo "
                                     u"e premi il pulsante TRADUCI"_s);
    QCOMPARE(list->item(11)->text(),
             u"Se le parole sono più  lunghe di 45 caratteri, non so tradurre!"_s);
}

void TestFinestra::focusOrder() {
    // Hidden controls and labels take no focus: the help list is skipped while it is hidden.
    const QStringList atteso = {"cmdTraduci", "Command1", "Command2",
                                "Command3",   "txtRis",   "txtArea"};
    // Each key goes to whichever control has the focus at that moment. Six presses make a full
    // circle, from the input box back to itself.
    for (const QString& nome : atteso) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), nome);
    }

    // The help list, shown, takes its place between the buttons.
    clic(*form, "Command3");
    // The focus is set outright because the click on Command3 may have moved it. With the list
    // hidden, Tab from Command2 led to Command3; now it has to stop at List1 first.
    controllo(*form, "Command2")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"List1"_s);
}

void TestFinestra::translatesWhatIsTyped_data() {
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("atteso");

    esempi::traduzioni();
    // Words starting with a vowel gain "sta" inside their bracket, and the number passes
    // unchanged. The result has one space in front and one behind.
    QTest::newRow("numbers and brackets") << "(uno) anno 2003!"
                                          << " (unosta) annosta 2003! ";
    // "ciao" gives up its c and becomes "iaoca", "mondo" becomes "ondoma". The outer spaces
    // surround the whole text, not each line.
    QTest::newRow("two lines") << "ciao\nmondo" << u" iaoca\u2029ondoma "_s;
}

void TestFinestra::translatesWhatIsTyped() {
    QFETCH(QString, digitato);
    QFETCH(QString, atteso);

    QWidget* const area = controllo(*form, "txtArea");
    const QStringList righe = digitato.split(u'\n');
    // Return is pressed between the lines only: "ciao\nmondo" splits into two parts, with one
    // Return before the second.
    for (qsizetype i = 0; i < righe.size(); ++i) {
        if (i > 0)
            QTest::keyClick(area, Qt::Key_Return);
        supporto::digita(area, righe[i]);
    }
    clic(*form, "cmdTraduci");
    // Line breaks come out as line breaks in the balloon.
    QCOMPARE(risultato(*form), atteso);
    // Translating must leave the input alone. The explicit QString copy is there because replace()
    // works in place and digitato is still the row's own value.
    QCOMPARE(ingresso(*form), QString(digitato).replace(u'\n', QChar::ParagraphSeparator));
}

void TestFinestra::translateWithEmptyInput() {
    clic(*form, "cmdTraduci");
    QVERIFY(controllo(*form, "Shape1")->isVisible());
    QVERIFY(controllo(*form, "Line1")->isVisible());
    // With no words only the leading and the trailing space remain, and the balloon opens all the
    // same.
    QCOMPARE(risultato(*form), u"  "_s);
}

void TestFinestra::translateTwiceAndUnderTheHelp() {
    QTest::keyClicks(controllo(*form, "txtArea"), u"Roma"_s);
    clic(*form, "cmdTraduci");
    // The second click must start from the input again. Had it read the balloon, "omaRa" begins
    // with a vowel and would have come out as "omaRasta".
    clic(*form, "cmdTraduci");
    QCOMPARE(risultato(*form), u" omaRa "_s);
    QCOMPARE(ingresso(*form), u"Roma"_s);

    // The buttons stay usable under the open help, and translating neither closes the list nor
    // resets the caption of its button.
    clic(*form, "Command3");
    clic(*form, "cmdTraduci");
    QVERIFY(controllo(*form, "List1")->isVisible());
    QCOMPARE(controllo<QPushButton>(*form, "Command3")->text(), u"GIOCA"_s);
    QCOMPARE(risultato(*form), u" omaRa "_s);
}

void TestFinestra::aggiornaStartsOver() {
    QTest::keyClicks(controllo(*form, "txtArea"), u"casa"_s);
    clic(*form, "cmdTraduci");
    // The help is opened before the reset, so that the checks below can tell whether the reset
    // leaves it alone.
    clic(*form, "Command3");
    clic(*form, "Command1");

    QVERIFY(ingresso(*form).isEmpty());
    QVERIFY(risultato(*form).isEmpty());
    QVERIFY(controllo(*form, "Shape1")->isHidden());
    QVERIFY(controllo(*form, "Line1")->isHidden());
    // The help is left as it was.
    QVERIFY(controllo(*form, "List1")->isVisible());
    QCOMPARE(controllo<QPushButton>(*form, "Command3")->text(), u"GIOCA"_s);

    // Right after the start it changes nothing.
    form = supporto::apriFinestra();
    clic(*form, "Command1");
    QVERIFY(ingresso(*form).isEmpty());
    QVERIFY(controllo(*form, "Shape1")->isHidden());
    QVERIFY(controllo(*form, "List1")->isHidden());
}

void TestFinestra::helpToggles() {
    auto* const aiuto = controllo<QPushButton>(*form, "Command3");
    QWidget* const list = controllo(*form, "List1");
    QWidget* const area = controllo(*form, "txtArea");

    // By the rectangles in layout_data(), the list spans y from 8 to 165 and the box from 24 to
    // 152, while the buttons begin at 176.
    clic(*form, "Command3");
    QVERIFY(list->isVisible());
    QCOMPARE(aiuto->text(), u"GIOCA"_s);
    // The list covers the input box, but not the buttons.
    QVERIFY(list->geometry().contains(area->geometry()));
    // childAt() returns the innermost widget at a point, which for a list is normally its
    // viewport. isAncestorOf() is false for the list itself, hence the second half of the
    // condition.
    QVERIFY(list->isAncestorOf(form->childAt(area->geometry().center())) ||
            form->childAt(area->geometry().center()) == list);
    QCOMPARE(form->childAt(controllo(*form, "cmdTraduci")->geometry().center()),
             controllo(*form, "cmdTraduci"));

    clic(*form, "Command3");
    QVERIFY(list->isHidden());
    QCOMPARE(aiuto->text(), u"AIUTO"_s);

    // The button asks the list, not a flag of its own.
    list->show();
    // The list was opened behind the button's back while the caption still read AIUTO. A
    // remembered state would take the help for closed and leave it open; asking the list closes
    // it.
    clic(*form, "Command3");
    QVERIFY(list->isHidden());
    QCOMPARE(aiuto->text(), u"AIUTO"_s);
}

// Runs the event loop until the program ends it, for at most five seconds; returns its code.
// The timers belong to this call, so none of them outlives it into a later test.
template <typename Azione> int eseguiFinoAllaFine(QObject* contesto, Azione azione) {
    // A single shot of zero milliseconds defers the action until exec() is running. Called
    // directly, it would ask to quit before there was a loop, and that request would be lost.
    QTimer avvio;
    avvio.setSingleShot(true);
    // With contesto as the receiver's context, the action is dropped should that object be
    // destroyed first.
    QObject::connect(&avvio, &QTimer::timeout, contesto, azione);
    QTimer guardia;
    guardia.setSingleShot(true);
    // Code 1 sets the timeout apart from a normal end, for which the callers expect 0. A program
    // that fails to quit thus fails its test instead of hanging it.
    QObject::connect(&guardia, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    avvio.start(0);
    guardia.start(5000);
    return QCoreApplication::exec();
}

void TestFinestra::fineEndsTheProgram() {
    bool altroEvento = false;
    // Declared outside the action so that it is still alive, and still pending, when exec()
    // returns. It is destroyed before altroEvento, to which its handler holds a reference.
    QTimer dopo;
    dopo.setSingleShot(true);
    connect(&dopo, &QTimer::timeout, [&altroEvento] { altroEvento = true; });
    QCOMPARE(eseguiFinoAllaFine(form.get(),
                                [this, &dopo] {
                                    // Already due, but the program ends before it comes.
                                    dopo.start(0);
                                    clic(*form, "Command2");
                                }),
             0);
    // The timer was started ahead of the click, so a loop that went on for another round would
    // have set the flag.
    QVERIFY(!altroEvento);
}

void TestFinestra::closeBoxEndsTheProgram() {
    QCOMPARE(eseguiFinoAllaFine(form.get(), [this] { form->close(); }), 0);
}

void TestFinestra::pictureIsTheArt() {
    // Drawn pixel for pixel from the pig's art, whichever copy of it the window reads.
    auto* const image1 = controllo<QLabel>(*form, "Image1");
    // Images of different formats compare as unequal even when they look alike, so both sides are
    // brought to the same one. grab() draws the label alone, without anything lying over it.
    const QImage visto =
        image1->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(visto ==
            QImage(u":/art/pig.png"_s).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestFinestra::pixels_data() {
    QTest::addColumn<bool>("scura");
    QTest::newRow("desktop palette") << false;
    QTest::newRow("dark palette") << true;
}

void TestFinestra::pixels() {
    QFETCH(bool, scura);
    // The two rows must look alike, so the same checks follow for both. The other branch applies
    // only when the environment asks for a dark theme, and it looks at the palette saved before
    // the program set its own.
    if (scura) {
        // A dark theme's palette, in place before the window is made: it changes nothing.
        QApplication::setPalette(supporto::tavolozzaScura());
        form = supporto::apriFinestra();
    } else if (qEnvironmentVariable("GTK_THEME").endsWith(u":dark"_s)) {
        // The run under a real dark desktop theme: make sure that it is one.
        QVERIFY2(tavolozzaDesktop.color(QPalette::Base).lightness() < 128,
                 "the desktop's theme gives no dark palette");
    }

    const QRect area = controllo(*form, "txtArea")->geometry();
    QTest::keyClicks(controllo(*form, "txtArea"), u"MMMM"_s);
    // The text stays in the box, so the grab below still shows the letters.
    controllo(*form, "txtArea")->clearFocus(); // no text cursor among the letters
    const QImage prima = form->grab().toImage();
    // Both points lie on the bare form: (300, 240) is below the buttons, which end at 216, and
    // above the balloon, which starts at 264.
    QCOMPARE(pixel(prima, 5, 5), sfondo);
    QCOMPARE(pixel(prima, 300, 240), sfondo);

    // Black captions and labels, dark blue text on a white input box.
    QCOMPARE(pixel(prima, area.right() - 8, area.bottom() - 8), bianco);
    // Looks at the corner where the letters are, less three pixels at the left and top, so that
    // the frame's dark edge is not taken for text.
    QCOMPARE(piuScuro(prima, QRect(area.topLeft(), QSize(80, 20)).adjusted(3, 3, 0, 0)), testoBox);
    for (const char* nome : {"Label1", "Lblsito"})
        QCOMPARE(piuScuro(prima, controllo(*form, nome)->geometry()), nero);
    // Six pixels are cut off on every side because the raised edge has dark pixels of its own.
    for (const char* nome : {"Command3", "cmdTraduci", "Command1", "Command2"})
        QCOMPARE(piuScuro(prima, controllo(*form, nome)->geometry().adjusted(6, 6, -6, -6)), nero);

    const struct {
        const char* nome;
        QColor faccia;
    } pulsanti[] = {{"Command3", QColor(176, 138, 158)},
                    {"cmdTraduci", QColor(238, 196, 218)},
                    {"Command1", QColor(176, 138, 158)},
                    {"Command2", QColor(255, 192, 192)}};
    for (const auto& p : pulsanti) {
        // QRect::right() and bottom() are the last pixels inside. For Command3, at (160, 176) and
        // 90 by 41, they are 249 and 216, so the face is probed at (168, 184) and (241, 208).
        const QRect r = controllo(*form, p.nome)->geometry();
        // Inside the raised edge, away from the caption.
        QCOMPARE(pixel(prima, r.left() + 8, r.top() + 8), p.faccia);
        QCOMPARE(pixel(prima, r.right() - 8, r.bottom() - 8), p.faccia);
        // The raised edge: lighter above, darker below.
        QVERIFY(pixel(prima, r.center().x(), r.top()).lightness() > p.faccia.lightness());
        QVERIFY(pixel(prima, r.center().x(), r.bottom()).lightness() < p.faccia.lightness());
    }

    // The balloon: the top of the outline, and the tail between the picture and the outline.
    const QPoint bordo(340, 264);
    // The picture ends at x = 135 and the outline starts at 144, so at 140 only the tail can
    // colour the pixel.
    const QPoint coda(140, 289);
    // Both points must be plain background first; otherwise black after the translation would
    // prove nothing.
    QCOMPARE(pixel(prima, bordo.x(), bordo.y()), sfondo);
    QCOMPARE(pixel(prima, coda.x(), coda.y()), sfondo);

    clic(*form, "cmdTraduci");
    const QImage dopo = form->grab().toImage();
    QCOMPARE(pixel(dopo, bordo.x(), bordo.y()), nero);
    QCOMPARE(pixel(dopo, coda.x(), coda.y()), nero);
    // The tail starts at the pig's mouth, over the picture.
    QVERIFY(scuro(pixel(dopo, 88, 304)));

    clic(*form, "Command1");
    const QImage ripulito = form->grab().toImage();
    QCOMPARE(pixel(ripulito, bordo.x(), bordo.y()), sfondo);
    QCOMPARE(pixel(ripulito, coda.x(), coda.y()), sfondo);

    // The help list is drawn over the input box, white as the box.
    const auto vista = [this, &area] {
        // Grabs the form, not the box, so whatever covers the box is in the image. RGB32 drops the
        // alpha channel and leaves colours alone to be compared.
        return form->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QImage senzaAiuto = vista();
    clic(*form, "Command3");
    QWidget* const list = controllo(*form, "List1");
    const QImage conAiuto = vista();
    QVERIFY(senzaAiuto != conAiuto);
    QCOMPARE(pixel(conAiuto, area.width() - 8, area.height() - 4), bianco);
    // The same patch is taken from the list alone, with the rectangle moved into its coordinates:
    // (160, 24) less (16, 8) is (144, 16). Equality means that nothing of the box shows through.
    QCOMPARE(
        conAiuto,
        list->grab(area.translated(-list->pos())).toImage().convertToFormat(QImage::Format_RGB32));
}

void TestFinestra::selectionOnlyWithFocus_data() {
    QTest::addColumn<QString>("nome");
    QTest::newRow("balloon") << "txtRis";
    QTest::newRow("input box") << "txtArea";
}

void TestFinestra::selectionOnlyWithFocus() {
    QFETCH(QString, nome);
    QTest::keyClicks(controllo(*form, "txtArea"), u"Ciao, amico mio"_s);
    clic(*form, "cmdTraduci");
    auto* const box = controllo<QPlainTextEdit>(*form, nome.toLatin1().constData());
    // Draws the box afresh at each call and counts the pixels in the selection colour.
    const auto evidenziati = [box] {
        const QImage immagine = box->grab().toImage();
        return supporto::conColore(immagine, immagine.rect(), evidenziato);
    };

    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(box->textCursor().hasSelection());
    // A lower bound is enough, as the exact count depends on how the font is drawn.
    QVERIFY(evidenziati() > 100);

    // The click takes the focus away but keeps the selection. It also opens the help over the
    // input box, which cannot explain the zero below, since box->grab() leaves out whatever lies
    // on top.
    clic(*form, "Command3");
    QVERIFY(!box->hasFocus());
    QVERIFY(box->textCursor().hasSelection());
    QCOMPARE(evidenziati(), 0);

    // The highlight has to return with the focus alone, without selecting again.
    box->setFocus(Qt::TabFocusReason);
    QVERIFY(evidenziati() > 100);
}

void TestFinestra::enterPressesTheFocusedButton_data() {
    QTest::addColumn<int>("tasto");
    QTest::addColumn<Qt::KeyboardModifiers>("modificatori");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    // A real keypad sends its Enter with this modifier, so the row does the same.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space, as every theme has it") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
}

void TestFinestra::enterPressesTheFocusedButton() {
    QFETCH(int, tasto);
    QFETCH(Qt::KeyboardModifiers, modificatori);
    // Asks for the focused control at each call, so the same lambda serves for each button in
    // turn.
    const auto premi = [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(tasto), modificatori);
    };
    QWidget* const area = controllo(*form, "txtArea");

    // From the input box, Tab then the key translates.
    QTest::keyClicks(area, u"Roma"_s);
    QTest::keyClick(area, Qt::Key_Tab);
    premi();
    QCOMPARE(risultato(*form), u" omaRa "_s);
    QVERIFY(controllo(*form, "Shape1")->isVisible());

    // The focus stays on the button, so the first press opens the help and the second closes it.
    controllo(*form, "Command3")->setFocus(Qt::TabFocusReason);
    premi();
    QVERIFY(controllo(*form, "List1")->isVisible());
    premi();
    QVERIFY(controllo(*form, "List1")->isHidden());

    controllo(*form, "Command1")->setFocus(Qt::TabFocusReason);
    premi();
    QVERIFY(ingresso(*form).isEmpty());
    QVERIFY(controllo(*form, "Shape1")->isHidden());

    // No button became the default: in the input box, Enter is still a line break.
    for (const char* nome : {"Command1", "Command2", "Command3", "cmdTraduci"})
        QVERIFY2(!controllo<QPushButton>(*form, nome)->isDefault(), nome);
    area->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(area, u"uno"_s);
    QTest::keyClick(area, Qt::Key_Return);
    // Both Enter keys have to break the line, which gives two separators. An empty result
    // afterwards shows that neither of them pressed TRADUCI.
    QTest::keyClick(area, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(ingresso(*form), u"uno\u2029\u2029"_s);
    QVERIFY(risultato(*form).isEmpty());
}

void TestFinestra::resultCanBeCopied() {
    QTest::keyClicks(controllo(*form, "txtArea"), u"Ciao, amico mio"_s);
    clic(*form, "cmdTraduci");
    QWidget* const ris = controllo(*form, "txtRis");
    ris->setFocus();
    QTest::keyClick(ris, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(ris, Qt::Key_C, Qt::ControlModifier);
    // The comma stays behind the changed word: "Ciao," becomes "iaoCa,". The copy also includes
    // the outer spaces.
    QCOMPARE(QGuiApplication::clipboard()->text(), u" iaoCa, amicosta ioma "_s);
    // Still read-only.
    QTest::keyClicks(ris, u"xyz"_s);
    QCOMPARE(risultato(*form), u" iaoCa, amicosta ioma "_s);
}

void TestFinestra::pasteWithoutText() {
    auto* const area = controllo<QPlainTextEdit>(*form, "txtArea");
    QTest::keyClicks(area, u"ciao"_s);

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(ingresso(*form), u"ciao"_s);

    // Not deleted here: setMimeData() hands the object over to the clipboard.
    auto* const immagine = new QMimeData;
    immagine->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QGuiApplication::clipboard()->setMimeData(immagine);
    QVERIFY(!area->canPaste());
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    // The caller owns the menu. Its paste entry is tried as well as the shortcut, because it is a
    // second way to the same command.
    const std::unique_ptr<QMenu> menu(area->createStandardContextMenu());
    // Menu texts carry a mnemonic mark and may end in a tab and the shortcut, so the mark is
    // removed and just the beginning is compared. A disabled action ignores trigger().
    for (QAction* const azione : menu->actions())
        if (azione->text().remove(u'&').startsWith(u"Incolla"_s))
            azione->trigger();
    QCOMPARE(ingresso(*form), u"ciao"_s);

    // Text still pastes.
    QGuiApplication::clipboard()->setText(u" mondo"_s);
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(ingresso(*form), u"ciao mondo"_s);
}

void TestFinestra::italianContextMenu() {
    for (const char* nome : {"txtArea", "txtRis"}) {
        const std::unique_ptr<QMenu> menu(
            controllo<QPlainTextEdit>(*form, nome)->createStandardContextMenu());
        QStringList voci;
        // Reduces an entry such as "&Copia\tCtrl+C" to "Copia": the mark goes, then everything
        // from the tab on.
        for (const QAction* const azione : menu->actions())
            voci << azione->text().remove(u'&').section(u'\t', 0, 0);
        QVERIFY2(voci.contains(u"Copia"_s), qPrintable(voci.join(u'|')));
        QVERIFY2(voci.contains(u"Seleziona tutto"_s), qPrintable(voci.join(u'|')));
        // Only the editable box offers to paste. qstrcmp() compares the characters, where == would
        // compare two pointers.
        if (qstrcmp(nome, "txtArea") == 0)
            QVERIFY2(voci.contains(u"Incolla"_s), qPrintable(voci.join(u'|')));
    }
}

void TestFinestra::contextMenuColours() {
    // What Qt opens by itself takes the program's scheme too, not the desktop's. With text in
    // both boxes, "Seleziona tutto" is enabled, in black.
    QTest::keyClicks(controllo(*form, "txtArea"), u"ciao"_s);
    clic(*form, "cmdTraduci");
    for (const char* nome : {"txtArea", "txtRis"}) {
        const std::unique_ptr<QMenu> menu(
            controllo<QPlainTextEdit>(*form, nome)->createStandardContextMenu());
        // The menu is never shown, so its style and size have to be settled by hand before it can
        // be drawn.
        menu->ensurePolished();
        menu->adjustSize();
        const QImage immagine = menu->grab().toImage();
        // Four pixels from the right edge, at half height, the menu should show its background,
        // which has to be light whatever the desktop's scheme.
        QVERIFY2(pixel(immagine, menu->width() - 4, menu->height() / 2).lightness() > 200, nome);
        QCOMPARE(piuScuro(immagine, menu->rect()), nero);
    }
}

// Supplies main() with a QApplication, which widgets need. The include after it brings in the
// meta-object code that Q_OBJECT requires for a class defined in a .cpp file.
QTEST_MAIN(TestFinestra)
#include "tst_finestra.moc"
