// The window under huge and unusual input: pasted text of millions of characters, a word of
// hundreds of thousands of letters, and characters that text widgets treat specially.
#include "areatesto.h"
#include "dialoghi.h"
#include "pezzi.h"
#include "supporto.h"

#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>

using namespace Qt::StringLiterals;
using supporto::controllo;

class TestGrandi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        supporto::preparaApplicazione();
        // A paste is one key press; the tests paste more than once, with no one to answer.
        dialoghi::impostaRisposta([](QMessageBox&) {});
    }
    void init() { form = supporto::apriFinestra(); }
    void cleanup() { form.reset(); }

    void hugePaste_data();
    void hugePaste();
    void longTextsWithTheBusyCursor_data();
    void longTextsWithTheBusyCursor();
    void longTranslationDroppedOnAggiornaAndClose();
    void longPasteGoesInWhileTheWindowAnswers();
    void longPasteFinishedByWhatComesNext_data();
    void longPasteFinishedByWhatComesNext();
    void longPasteDroppedOnAggiornaAndClose();
    void longPasteGoesOnUnderCommands_data();
    void longPasteGoesOnUnderCommands();
    void newJobReplacesARunningOne_data();
    void newJobReplacesARunningOne();
    void resultCopiedAsShown_data();
    void resultCopiedAsShown();
    void longLinesInPieces();
    void wrapsAnywhereOnlyWithAHugeWord();
    void unusualCharactersPassThrough_data();
    void unusualCharactersPassThrough();

private:
    void incollaETraduci(const QString& testo);
    QString ingresso() const { return controllo<AreaTesto>(*form, "txtArea")->testo(); }
    QString risultato() const { return box("txtRis")->document()->toRawText(); }
    QPlainTextEdit* box(const char* nome) const { return controllo<QPlainTextEdit>(*form, nome); }

    std::unique_ptr<Form1> form;
};

void TestGrandi::incollaETraduci(const QString& testo) {
    QGuiApplication::clipboard()->setText(testo);
    box("txtArea")->setFocus();
    QTest::keyClick(box("txtArea"), Qt::Key_V, Qt::ControlModifier);
    QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
}

void TestGrandi::hugePaste_data() {
    QTest::addColumn<QString>("incollato");
    QTest::addColumn<QString>("atteso");

    const QString riga = u"Ciao, amico mio! Oggi andiamo al mare con Elena."_s;
    const QString rigaTradotta =
        u"iaoCa, amicosta ioma! Oggista andiamosta alsta arema onca Elenasta."_s;
    constexpr int righe = 60'000; // about three million characters
    QTest::newRow("millions of characters")
        << (riga + u'\n').repeated(righe - 1) + riga
        << u' ' + (rigaTradotta + QChar::ParagraphSeparator).repeated(righe - 1) + rigaTradotta +
               u' ';

    constexpr int frasi = 20'000; // one line of about a million characters
    QTest::newRow("a million characters on one line")
        << (riga + u' ').repeated(frasi - 1) + riga
        << u' ' + (rigaTradotta + u' ').repeated(frasi - 1) + rigaTradotta + u' ';

    const QString parola = u'z' + QString(199'999, u'o');
    QTest::newRow("one word of 200,000 letters")
        << parola << u' ' + QString(199'999, u'o') + u"za "_s;
}

void TestGrandi::hugePaste() {
    QFETCH(QString, incollato);
    QFETCH(QString, atteso);

    incollaETraduci(incollato);
    QCOMPARE(risultato().size(), atteso.size());
    QVERIFY(risultato() == atteso);
    // The input is untouched, line breaks included.
    QVERIFY(ingresso() == QString(incollato).replace(u'\n', QChar::ParagraphSeparator));

    // And the window still answers: typing, translating again, starting over.
    QTest::keyClick(box("txtArea"), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box("txtArea"), u" ultima"_s);
    QVERIFY(ingresso().endsWith(u" ultima"_s));
    QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
    QVERIFY(risultato().endsWith(u" ultimasta "_s));
    QTest::mouseClick(controllo(*form, "Command1"), Qt::LeftButton);
    QVERIFY(ingresso().isEmpty());
    QVERIFY(risultato().isEmpty());
}

void TestGrandi::longTextsWithTheBusyCursor_data() {
    QTest::addColumn<bool>("decifrare");
    QTest::newRow("TRADUCI") << false;
    QTest::newRow("Ctrl+D") << true;
}

// Past AreaTesto::testoLungo characters, a paste shows the busy cursor while the box takes the
// text in, and the translation runs apart: the window keeps handling events, with the busy
// cursor, until the result arrives whole.
void TestGrandi::longTextsWithTheBusyCursor() {
    QFETCH(bool, decifrare);
    const QString riga = decifrare ? u"iaoCa, amicosta ioma! Oggista andiamosta alsta arema."_s
                                   : u"Ciao, amico mio! Oggi andiamo al mare."_s;
    const QString rigaDopo = decifrare ? u"Ciao, amico mio! Oggi andiamo al mare."_s
                                       : u"iaoCa, amicosta ioma! Oggista andiamosta alsta arema."_s;
    const int righe = int(AreaTesto::testoLungo / riga.size()) + 1;
    const QString testo = (riga + u'\n').repeated(righe - 1) + riga;
    QVERIFY(testo.size() >= AreaTesto::testoLungo);

    QList<Qt::CursorShape> durante;
    QObject::connect(box("txtArea")->document(), &QTextDocument::contentsChange, this, [&] {
        durante << (QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape()
                                                      : Qt::ArrowCursor);
    });
    QGuiApplication::clipboard()->setText(testo);
    box("txtArea")->setFocus();
    QTest::keyClick(box("txtArea"), Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::overrideCursor(), 60000);
    QVERIFY(!durante.isEmpty());
    QVERIFY(!durante.contains(Qt::ArrowCursor));

    if (decifrare)
        QTest::keyClick(box("txtArea"), Qt::Key_D, Qt::ControlModifier);
    else
        QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QVERIFY(controllo(*form, "Shape1")->isVisible());
    QVERIFY(risultato().isEmpty());
    // Events are handled meanwhile: a timer due now fires before the result is in.
    bool scattato = false;
    bool risultatoGiaLi = false;
    QTimer::singleShot(0, this, [&] {
        scattato = true;
        risultatoGiaLi = !risultato().isEmpty();
    });
    QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::overrideCursor(), 60000);
    QVERIFY(scattato);
    QVERIFY(!risultatoGiaLi);

    const QString atteso = (decifrare ? QString() : u" "_s) +
                           (rigaDopo + QChar::ParagraphSeparator).repeated(righe - 1) + rigaDopo +
                           (decifrare ? QString() : u" "_s);
    QCOMPARE(risultato().size(), atteso.size());
    QVERIFY(risultato() == atteso);

    // The box goes on as before: a short translation, and the long one's wrapping.
    QTest::mouseClick(controllo(*form, "Command1"), Qt::LeftButton);
    QTest::keyClicks(box("txtArea"), u"Roma"_s);
    QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
    QCOMPARE(risultato(), u" omaRa "_s);
}

void TestGrandi::longTranslationDroppedOnAggiornaAndClose() {
    const QString testo = QString(int(AreaTesto::testoLungo), u'a');
    box("txtArea")->setPlainText(testo);
    QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
    QVERIFY(QGuiApplication::overrideCursor());
    // "AGGIORNA" while it runs: the result never comes.
    QTest::mouseClick(controllo(*form, "Command1"), Qt::LeftButton);
    QVERIFY(!QGuiApplication::overrideCursor());
    QTest::qWait(200);
    QVERIFY(risultato().isEmpty());
    QVERIFY(controllo(*form, "Shape1")->isHidden());

    // The window closed while it runs goes at once, and takes its work with it.
    box("txtArea")->setPlainText(testo);
    QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
    form.reset();
    QVERIFY(!QGuiApplication::overrideCursor());
    QTest::qWait(100);
}

namespace {
// Lines and one line longer than a piece, past the length that pastes a slice at a time.
QString testoDaIncollare() {
    const QString riga = u"Ciao, amico mio! Oggi andiamo al mare."_s;
    const int righe = int(AreaTesto::testoLungo / riga.size()) + 1;
    return (riga + u'\n').repeated(righe - 1) + QString(3 * pezzi::lunghezzaPezzo, u'z') + u'\n' +
           riga;
}

QString comeNelBox(QString testo) {
    return testo.replace(u'\n', QChar::ParagraphSeparator);
}
} // namespace

// A long paste goes in while the event loop runs: the window draws and handles events with the
// busy cursor, and the text that arrives is whole, in place of the selection, as one undo step.
void TestGrandi::longPasteGoesInWhileTheWindowAnswers() {
    auto* const area = controllo<AreaTesto>(*form, "txtArea");
    QTest::keyClicks(area, u"prima dopo"_s);
    QTextCursor selezione = area->textCursor();
    selezione.setPosition(5);
    selezione.setPosition(6, QTextCursor::KeepAnchor);
    area->setTextCursor(selezione);
    const QString testo = testoDaIncollare();
    QGuiApplication::clipboard()->setText(testo);
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);

    int battiti = 0;
    int battitiAMeta = 0;
    QTimer battito;
    connect(&battito, &QTimer::timeout, this, [&] {
        ++battiti;
        if (QGuiApplication::overrideCursor())
            ++battitiAMeta;
    });
    battito.start(0);
    QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::overrideCursor(), 60000);
    battito.stop();
    QVERIFY2(battitiAMeta > 1, QByteArray::number(battitiAMeta));
    const QString atteso = u"prima"_s + comeNelBox(testo) + u"dopo"_s;
    QCOMPARE(ingresso().size(), atteso.size());
    QVERIFY(ingresso() == atteso);
    QCOMPARE(area->textCursor().position(), area->document()->find(u"dopo"_s).selectionStart());

    QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ingresso(), u"prima dopo"_s);
    QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(ingresso() == atteso);
}

void TestGrandi::longPasteFinishedByWhatComesNext_data() {
    QTest::addColumn<int>("cosa");
    QTest::newRow("a key") << 0;
    QTest::newRow("TRADUCI") << 1;
    QTest::newRow("another paste") << 2;
}

// Whatever comes after the paste meets it whole, as when the paste held the window up.
void TestGrandi::longPasteFinishedByWhatComesNext() {
    QFETCH(int, cosa);
    auto* const area = controllo<AreaTesto>(*form, "txtArea");
    const QString testo = testoDaIncollare();
    QGuiApplication::clipboard()->setText(testo);
    area->setFocus();
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(QGuiApplication::overrideCursor());
    QVERIFY(area->document()->characterCount() < testo.size());
    QString atteso = comeNelBox(testo);
    if (cosa == 0) {
        QTest::keyClick(area, Qt::Key_X);
        atteso += u'x';
    } else if (cosa == 1) {
        QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!risultato().isEmpty(), 60000);
        QVERIFY(risultato().endsWith(u"alsta arema. "_s));
        QCOMPARE(risultato().count(QChar::ParagraphSeparator),
                 atteso.count(QChar::ParagraphSeparator));
    } else {
        QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
        atteso += atteso;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::overrideCursor(), 60000);
    QCOMPARE(ingresso().size(), atteso.size());
    QVERIFY(ingresso() == atteso);
}

void TestGrandi::longPasteDroppedOnAggiornaAndClose() {
    auto* const area = controllo<AreaTesto>(*form, "txtArea");
    QGuiApplication::clipboard()->setText(testoDaIncollare());
    area->setFocus();
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(QGuiApplication::overrideCursor());
    QTest::mouseClick(controllo(*form, "Command1"), Qt::LeftButton);
    QVERIFY(!QGuiApplication::overrideCursor());
    QTest::qWait(100);
    QVERIFY(ingresso().isEmpty());
    QVERIFY(!area->document()->isUndoAvailable());
    area->setFocus();
    QTest::keyClicks(area, u"Roma"_s);
    QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
    QCOMPARE(risultato(), u" omaRa "_s);

    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(QGuiApplication::overrideCursor());
    form.reset();
    QVERIFY(!QGuiApplication::overrideCursor());
    QTest::qWait(100);
}

void TestGrandi::longPasteGoesOnUnderCommands_data() {
    QTest::addColumn<QString>("intorno"); // the box's text, the paste going in at its middle
    QTest::addColumn<int>("comando");     // 0: Alt, Ctrl and Shift alone; 1: TRADUCI; 2: Ctrl+D
    QTest::newRow("modifiers alone") << QString() << 0;
    QTest::newRow("TRADUCI, empty box") << QString() << 1;
    QTest::newRow("TRADUCI, between words") << u"prima dopo"_s << 1;
    QTest::newRow("Ctrl+D, empty box") << QString() << 2;
    QTest::newRow("Ctrl+D, between words") << u"prima dopo"_s << 2;
}

// A key that changes nothing leaves a long paste going in, and TRADUCI and Ctrl+D take the text
// as it will be once the paste is in: the result is the one of the text whole.
void TestGrandi::longPasteGoesOnUnderCommands() {
    QFETCH(QString, intorno);
    QFETCH(int, comando);
    auto* const area = controllo<AreaTesto>(*form, "txtArea");
    area->setFocus();
    QTest::keyClicks(area, intorno);
    QTextCursor qui = area->textCursor();
    qui.setPosition(int(intorno.size() / 2));
    area->setTextCursor(qui);
    const QString testo = testoDaIncollare();
    QGuiApplication::clipboard()->setText(testo);
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(QGuiApplication::overrideCursor());
    const QString atteso =
        intorno.first(intorno.size() / 2) + comeNelBox(testo) + intorno.sliced(intorno.size() / 2);

    if (comando == 0) {
        for (const Qt::Key tasto : {Qt::Key_Alt, Qt::Key_Control, Qt::Key_Shift}) {
            QTest::keyPress(area, tasto);
            QTest::keyRelease(area, tasto);
        }
    } else if (comando == 1) {
        QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
    } else {
        QTest::keyClick(area, Qt::Key_D, Qt::ControlModifier);
    }
    QVERIFY(area->document()->characterCount() < atteso.size());
    if (comando == 0) {
        // A key that changes the text waits behind the paste, and then goes in after it.
        QTest::keyClick(area, Qt::Key_X);
        QVERIFY(ingresso() == atteso + u'x');
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::overrideCursor(), 60000);
    QVERIFY(ingresso() == atteso);
    const QString durante = risultato();
    QVERIFY(!durante.isEmpty());
    if (comando == 1)
        QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
    else
        QTest::keyClick(area, Qt::Key_D, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!risultato().isEmpty(), 60000);
    QCOMPARE(durante.size(), risultato().size());
    QVERIFY(durante == risultato());

    // Once the box changes, its text is read again: a word typed, then the paste undone.
    QTest::keyClick(area, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(area, u" amico"_s);
    QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!risultato().isEmpty(), 60000);
    QVERIFY(risultato().endsWith(u" amicosta "_s));
    for (int i = 0; i < 2 && ingresso() != intorno; ++i)
        QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ingresso(), intorno);
    QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
    QCOMPARE(risultato(), intorno.isEmpty() ? u"  "_s : u" rimapa opoda "_s);
}

void TestGrandi::newJobReplacesARunningOne_data() {
    longTextsWithTheBusyCursor_data();
}

// A command that comes while a long job runs drops it: only the new job's result lands, and
// nothing of the old one comes after it.
void TestGrandi::newJobReplacesARunningOne() {
    QFETCH(bool, decifrare);
    auto* const area = controllo<AreaTesto>(*form, "txtArea");
    const int righe = int(AreaTesto::testoLungo / 8) + 1;
    area->setPlainText(u"uno due\n"_s.repeated(righe));
    QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
    QVERIFY(QGuiApplication::overrideCursor());
    area->setPlainText(u"omaRa iaoca\n"_s.repeated(righe));
    if (decifrare)
        QTest::keyClick(area, Qt::Key_D, Qt::ControlModifier);
    else
        QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::overrideCursor(), 60000);
    const QString riga = decifrare ? u"Roma ciao"_s : u"omaRasta iaocasta"_s;
    const QString atteso = (decifrare ? QString() : u" "_s) +
                           (riga + QChar::ParagraphSeparator).repeated(righe) +
                           (decifrare ? QString() : u" "_s);
    QCOMPARE(risultato().size(), atteso.size());
    QVERIFY(risultato() == atteso);
    QTest::qWait(300);
    QVERIFY(risultato() == atteso);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestGrandi::resultCopiedAsShown_data() {
    QTest::addColumn<int>("righe");
    QTest::newRow("short") << 3;
    QTest::newRow("long") << int(AreaTesto::testoLungo / 20) + 1;
}

// Ctrl+A then Ctrl+C in the balloon, its menu's copy and a part selected by the keyboard give
// the result as the box shows it, line breaks as LF; after AGGIORNA, nothing is left to copy.
void TestGrandi::resultCopiedAsShown() {
    QFETCH(int, righe);
    auto* const area = controllo<AreaTesto>(*form, "txtArea");
    area->setPlainText(u"Roma\u00A0e mio\u2028amico\n"_s.repeated(righe));
    QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!risultato().isEmpty(), 60000);
    const QString atteso =
        u' ' + u"omaRa\u00A0esta ioma\u2028amicosta\u2029"_s.repeated(righe) + u' ';
    QVERIFY(risultato() == atteso);
    const QString copiato = QString(atteso)
                                .replace(QChar::ParagraphSeparator, u'\n')
                                .replace(QChar::LineSeparator, u'\n')
                                .replace(QChar::Nbsp, u' ');

    QPlainTextEdit* const balloon = box("txtRis");
    balloon->setFocus();
    QTest::keyClick(balloon, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(balloon, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text() == copiato);

    QGuiApplication::clipboard()->clear();
    const std::unique_ptr<QMenu> menu(balloon->createStandardContextMenu());
    const QList<QAction*> azioni = menu->actions();
    const auto copia = std::find_if(azioni.begin(), azioni.end(), [](const QAction* a) {
        return a->objectName() == u"edit-copy"_s;
    });
    QVERIFY(copia != azioni.end());
    (*copia)->trigger();
    QVERIFY(QGuiApplication::clipboard()->text() == copiato);

    QTest::keyClick(balloon, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(balloon, Qt::Key_Right);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(balloon, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(balloon, Qt::Key_C, Qt::ControlModifier);
    const QTextCursor scelta = balloon->textCursor();
    QCOMPARE(
        QGuiApplication::clipboard()->text(),
        copiato.sliced(scelta.selectionStart(), scelta.selectionEnd() - scelta.selectionStart()));

    QTest::mouseClick(controllo(*form, "Command1"), Qt::LeftButton);
    QGuiApplication::clipboard()->clear();
    balloon->setFocus();
    QTest::keyClick(balloon, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(balloon, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void TestGrandi::longLinesInPieces() {
    // A run of letters of three and a bit pieces, no two neighbours alike.
    QString incollato;
    for (int i = 0; i < 3 * pezzi::lunghezzaPezzo + 100; ++i)
        incollato += QChar(u'a' + i % 26);
    auto* const area = controllo<AreaTesto>(*form, "txtArea");
    QGuiApplication::clipboard()->setText(incollato);
    area->setFocus();
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(ingresso(), incollato);
    QCOMPARE(area->document()->blockCount(), 4);
    for (QTextBlock b = area->document()->begin(); b.isValid(); b = b.next())
        QVERIFY(b.length() <= pezzi::lunghezzaPezzo + 1);

    const auto cursoreA = [area](int blocco, int scarto) {
        QTextCursor c(area->document()->findBlockByNumber(blocco));
        c.setPosition(c.position() + scarto);
        area->setTextCursor(c);
    };
    const auto annulla = [this, area, &incollato] {
        QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ingresso(), incollato);
    };
    const int pezzo = pezzi::lunghezzaPezzo;

    // Backspace at a piece's start takes the letter before it, Delete at a piece's end the one
    // after it: the break between pieces is no character.
    cursoreA(1, 0);
    QTest::keyClick(area, Qt::Key_Backspace);
    QCOMPARE(ingresso(), QString(incollato).remove(pezzo - 1, 1));
    annulla();
    cursoreA(0, pezzo);
    QTest::keyClick(area, Qt::Key_Delete);
    QCOMPARE(ingresso(), QString(incollato).remove(pezzo, 1));
    annulla();
    cursoreA(1, 0);
    QTest::keyClick(area, Qt::Key_Backspace, Qt::ControlModifier); // the word before: all of it
    QCOMPARE(ingresso(), incollato.sliced(pezzo));
    annulla();

    // An arrow by a break moves by one letter of the text, as anywhere else.
    cursoreA(0, pezzo);
    QTest::keyClick(area, Qt::Key_Right);
    QTest::keyClick(area, 'Z');
    QCOMPARE(ingresso(), QString(incollato).insert(pezzo + 1, u'Z'));
    annulla();
    cursoreA(1, 0);
    QTest::keyClick(area, Qt::Key_Left);
    QTest::keyClick(area, 'Z');
    QCOMPARE(ingresso(), QString(incollato).insert(pezzo - 1, u'Z'));
    annulla();
    cursoreA(1, 1);
    QTest::keyClick(area, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(area, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(area, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), incollato.sliced(pezzo - 1, 2));

    // Enter in a piece, or at its start, is one line break; so are those of a paste there.
    cursoreA(1, 10);
    QTest::keyClick(area, Qt::Key_Return);
    QCOMPARE(ingresso(), QString(incollato).insert(pezzo + 10, QChar::ParagraphSeparator));
    annulla();
    cursoreA(2, 0);
    QTest::keyClick(area, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(ingresso(), QString(incollato).insert(2 * pezzo, QChar::ParagraphSeparator));
    annulla();
    cursoreA(1, 5);
    QGuiApplication::clipboard()->setText(u"uno\r\ndue\n"_s);
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(ingresso(), QString(incollato).insert(pezzo + 5, u"uno\u2029due\u2029"_s));
    annulla();

    // A copy gives the text whole, and "TRADUCI" translates all of it.
    QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text() == incollato);
    QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
    QVERIFY(risultato() == u' ' + incollato + u"sta "_s);
}

void TestGrandi::wrapsAnywhereOnlyWithAHugeWord() {
    // Words wrap whole; a run too long for any line makes the box break lines anywhere, which
    // Qt lays out in linear time, until the run is gone.
    QPlainTextEdit* const area = box("txtArea");
    QCOMPARE(area->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTest::keyClicks(area, u"ciao amico"_s);
    QCOMPARE(area->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);

    incollaETraduci(QString(5000, u'x'));
    QCOMPARE(area->wordWrapMode(), QTextOption::WrapAnywhere);
    QCOMPARE(box("txtRis")->wordWrapMode(), QTextOption::WrapAnywhere);
    QTest::keyClicks(area, u" e poi"_s);
    QCOMPARE(area->wordWrapMode(), QTextOption::WrapAnywhere);

    QTest::mouseClick(controllo(*form, "Command1"), Qt::LeftButton);
    QCOMPARE(area->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QCOMPARE(box("txtRis")->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TestGrandi::unusualCharactersPassThrough_data() {
    QTest::addColumn<QString>("incollato");
    QTest::addColumn<QString>("atteso");

    QTest::newRow("lone surrogates")
        << u"a"_s + QChar(0xD800) + u"b"_s + QChar(0xDC00) + u"c"_s
        << u" asta"_s + QChar(0xD800) + u"ba"_s + QChar(0xDC00) + u"ca "_s;
    QTest::newRow("NUL") << QString(u"uno\0due"_s) << QString(u" unosta\0ueda "_s);
    QTest::newRow("line separator") << u"uno\u2028due"_s << u" unosta\u2028ueda "_s;
    QTest::newRow("paragraph separator") << u"uno\u2029due"_s << u" unosta\u2029ueda "_s;
    QTest::newRow("right-to-left marks")
        << u"\u200Fciao\u200E mondo\u202B"_s << u" \u200Fiaoca\u200E ondoma\u202B "_s;
    QTest::newRow("combining accents")
        << u"caffe\u0301 citta\u0300"_s << u" affeca\u0301 ittaca\u0300 "_s;
    QTest::newRow("no-break space") << u"ciao\u00A0mondo"_s << u" iaoca\u00A0ondoma "_s;
}

void TestGrandi::unusualCharactersPassThrough() {
    QFETCH(QString, incollato);
    QFETCH(QString, atteso);

    incollaETraduci(incollato);
    QCOMPARE(ingresso(), incollato);
    QCOMPARE(risultato(), atteso);
}

QTEST_MAIN(TestGrandi)
#include "tst_grandi.moc"
