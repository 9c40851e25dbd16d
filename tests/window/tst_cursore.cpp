// The input box's caret goes with the focus: it is not drawn once the focus has gone to a
// button or to the warning, also when the keys reached the box while its window was not active,
// as an X server without a window manager hands them to the window under the pointer.
#include "areatesto.h"
#include "dialoghi.h"
#include "supporto.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

using namespace Qt::StringLiterals;
using supporto::controllo;

namespace {

// Whether the box draws its caret: any pixel of the caret's column, over the caret's height,
// away from the box's background.
bool cursoreDisegnato(QPlainTextEdit* box) {
    const QRect caret = box->cursorRect();
    const QImage immagine = box->viewport()->grab().toImage();
    const QColor sfondo = box->palette().color(QPalette::Base);
    const QColor scuro =
        supporto::piuScuro(immagine, QRect(caret.x(), caret.top(), 1, caret.height()));
    return qAbs(scuro.lightness() - sfondo.lightness()) > 64;
}

// Keys as the window gets them from the platform: to whichever control has its focus.
void digitaNellaFinestra(QWindow* finestra, const QString& testo) {
    for (const QChar c : testo)
        QTest::keyClick(finestra, c.toLatin1());
}

} // namespace

class TestCursore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { supporto::preparaApplicazione(); }
    void init();
    void cleanup();
    void hiddenWhenAButtonTakesTheFocus_data();
    void hiddenWhenAButtonTakesTheFocus();
    void hiddenWhileTheWarningIsOpen_data();
    void hiddenWhileTheWarningIsOpen();

private:
    // The start without a window manager: the window is shown with the box as its focus
    // widget, and another window is the active one, yet keys come to it.
    void senzaAttivazione(bool attiva);

    std::unique_ptr<Form1> form;
    std::unique_ptr<QWidget> altra;
    AreaTesto* area = nullptr;
};

void TestCursore::init() {
    form = supporto::apriFinestra();
    area = controllo<AreaTesto>(*form, "txtArea");
    QVERIFY(area);
    QVERIFY(area->hasFocus());
}

void TestCursore::cleanup() {
    dialoghi::impostaRisposta({});
    altra.reset();
    form.reset();
}

void TestCursore::senzaAttivazione(bool attiva) {
    if (attiva)
        return;
    altra = std::make_unique<QWidget>();
    altra->setGeometry(form->geometry().translated(form->width() + 20, 0));
    altra->show();
    altra->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(altra.get()));
    QVERIFY(!form->isActiveWindow());
    QCOMPARE(form->focusWidget(), area);
}

void TestCursore::hiddenWhenAButtonTakesTheFocus_data() {
    QTest::addColumn<bool>("attiva");
    QTest::addColumn<QString>("spostamento");
    QTest::newRow("active window, Tab") << true << u"tab"_s;
    QTest::newRow("active window, click") << true << u"click"_s;
    QTest::newRow("not active, Tab") << false << u"tab"_s;
    QTest::newRow("not active, click") << false << u"click"_s;
}

void TestCursore::hiddenWhenAButtonTakesTheFocus() {
    QFETCH(bool, attiva);
    QFETCH(QString, spostamento);
    senzaAttivazione(attiva);
    if (QTest::currentTestFailed())
        return;

    digitaNellaFinestra(form->windowHandle(), u"Ciao, amico mio"_s);
    QCOMPARE(area->toPlainText(), u"Ciao, amico mio"_s);
    // The check sees the caret: a key stroke switches it on.
    QVERIFY(cursoreDisegnato(area));

    auto* const traduci = controllo<QPushButton>(*form, "cmdTraduci");
    if (spostamento == u"tab")
        QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
    else
        QTest::mouseClick(traduci, Qt::LeftButton);
    QTRY_COMPARE(form->focusWidget(), traduci);
    // Over more than one blink, the caret never comes back.
    for (int i = 0; i < 6; ++i) {
        QVERIFY2(!cursoreDisegnato(area), qPrintable(u"sample %1"_s.arg(i)));
        QTest::qWait(250);
    }
    // What is typed now is not the box's.
    QTest::keyClick(form->windowHandle(), 'X');
    QCOMPARE(area->toPlainText(), u"Ciao, amico mio"_s);
}

void TestCursore::hiddenWhileTheWarningIsOpen_data() {
    QTest::addColumn<bool>("attiva");
    QTest::newRow("active window") << true;
    QTest::newRow("not active") << false;
}

void TestCursore::hiddenWhileTheWarningIsOpen() {
    QFETCH(bool, attiva);
    senzaAttivazione(attiva);
    if (QTest::currentTestFailed())
        return;

    int avvisi = 0;
    QStringList campioni; // the caret's state while the real box is shown
    dialoghi::impostaRisposta([&](QMessageBox& box) {
        ++avvisi;
        box.show();
        box.activateWindow();
        if (!QTest::qWaitFor([&box] { return QApplication::activeWindow() == &box; }))
            campioni << u"box not active"_s;
        for (int i = 0; i < 6; ++i) {
            campioni << (cursoreDisegnato(area) ? u"drawn"_s : u"hidden"_s);
            QTest::qWait(250);
        }
        box.close();
    });
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(form->windowHandle(), Qt::Key_Return);
    QCOMPARE(avvisi, 1);
    QCOMPARE(campioni, QStringList(6, u"hidden"_s));
    // Closed, the warning gives the window, and so the box, the focus back.
    QTRY_VERIFY(form->isActiveWindow());
    QVERIFY(area->hasFocus());
}

QTEST_MAIN(TestCursore)
#include "tst_cursore.moc"
