// The site link: how it reacts to the pointer moving over the window, and what a click asks.
#include "supporto.h"

#include <zirbolese/configurazione.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using supporto::controllo;

namespace {

const QColor rosso(255, 0, 0);
const QColor blu(0, 0, 255);

// Points in the window, by what lies under them.
const QPoint sulSito(460, 424);
const QPoint sullaFinestra(60, 190);
const QPoint traEtichette(380, 424);   // the 7-pixel strip between Label1 and the link
const QPoint margineBalloon(148, 330); // between the outline and the result box
const QPoint sullaCoda(140, 289);      // the tail, between the picture and the outline
const QPoint sulBordo(340, 264);       // the outline itself

} // namespace

class TestSito : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { supporto::preparaApplicazione(); }
    void init() { form = supporto::apriFinestra(); }
    void cleanup() { form.reset(); }

    void startsAsOrdinaryText();
    void hover_data();
    void hover();
    void pointingHand();
    void clickAsksForTheSite();
    void clicks_data();
    void clicks();
    void clickOpensTheDefaultBrowser();

private:
    QLabel* sito() const { return controllo<QLabel>(*form, "Lblsito"); }
    QColor colore() const { return sito()->palette().color(QPalette::WindowText); }

    std::unique_ptr<Form1> form;
};

void TestSito::startsAsOrdinaryText() {
    QCOMPARE(sito()->text(), QStringLiteral(ZIRBOLESE_INDIRIZZO_SITO));
    // The standard scheme's label colour, whatever the desktop's theme.
    QCOMPARE(colore(), QColor(0, 0, 0));
    QVERIFY(!sito()->font().bold());
}

void TestSito::hover_data() {
    QTest::addColumn<QPoint>("prima");
    QTest::addColumn<QPoint>("dopo");
    QTest::addColumn<QColor>("colore");
    QTest::addColumn<bool>("grassetto");

    QTest::newRow("onto the link") << sullaFinestra << sulSito << rosso << true;
    QTest::newRow("back onto the window") << sulSito << sullaFinestra << blu << false;
    QTest::newRow("across the strip") << sulSito << traEtichette << blu << false;
    QTest::newRow("onto the balloon's margin") << sulSito << margineBalloon << blu << false;
    QTest::newRow("onto the tail") << sulSito << sullaCoda << blu << false;
    QTest::newRow("onto the outline") << sulSito << sulBordo << blu << false;

    // Any other control leaves the link as it last was, red or blue.
    const struct {
        const char* nome;
        QPoint punto;
    } controlli[] = {{"Label1", {270, 424}},   {"Label2", {100, 438}}, {"Image1", {40, 300}},
                     {"txtArea", {300, 80}},   {"txtRis", {300, 330}}, {"cmdTraduci", {300, 196}},
                     {"Command3", {200, 196}}, {"List1", {300, 80}}};
    for (const auto& c : controlli) {
        QTest::addRow("link red, onto %s", c.nome) << sulSito << c.punto << rosso << true;
        QTest::addRow("link blue, onto %s", c.nome) << sullaFinestra << c.punto << blu << false;
    }
}

void TestSito::hover() {
    QFETCH(QPoint, prima);
    QFETCH(QPoint, dopo);
    QFETCH(QColor, colore);
    QFETCH(bool, grassetto);

    if (QString::fromLatin1(QTest::currentDataTag()).endsWith(u"List1"))
        QTest::mouseClick(controllo(*form, "Command3"), Qt::LeftButton);
    QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton); // shows the balloon

    // Moving onto the first point sets the link's look; the second is the one under test.
    QTest::mouseMove(form.get(), sullaFinestra + QPoint(1, 1));
    QTest::mouseMove(form.get(), prima);
    QTest::mouseMove(form.get(), dopo);
    QCOMPARE(this->colore(), colore);
    QCOMPARE(sito()->font().bold(), grassetto);
}

void TestSito::pointingHand() {
    QCOMPARE(sito()->cursor().shape(), Qt::PointingHandCursor);
}

void TestSito::clickAsksForTheSite() {
    QList<RichiestaApertura> richieste;
    form->impostaApritore([&richieste](const RichiestaApertura& r) { richieste << r; });

    QTest::mouseClick(sito(), Qt::LeftButton);
    QCOMPARE(richieste.size(), 1);
    const RichiestaApertura& r = richieste.first();
    QCOMPARE(r.finestra, form->winId());
    QCOMPARE(r.operazione, u"Open"_s);
    QCOMPARE(r.file, QStringLiteral(ZIRBOLESE_INDIRIZZO_SITO));
    QCOMPARE(r.parametri, QString());
    QCOMPARE(r.cartella, QCoreApplication::applicationDirPath());
    QCOMPARE(r.comeMostrare, 1);
}

void TestSito::clicks_data() {
    QTest::addColumn<QString>("gesto");
    QTest::addColumn<int>("aperture");
    QTest::newRow("click") << "click" << 1;
    QTest::newRow("double click opens once") << "double" << 1;
    QTest::newRow("two clicks, slowly") << "two" << 2;
    QTest::newRow("a press that ends elsewhere") << "away" << 0;
    QTest::newRow("right button") << "right" << 0;
}

void TestSito::clicks() {
    QFETCH(QString, gesto);
    QFETCH(int, aperture);
    int richieste = 0;
    form->impostaApritore([&richieste](const RichiestaApertura&) { ++richieste; });

    // Through the window, as the platform delivers them: it makes the double click of two
    // quick presses.
    QWindow* const finestra = form->windowHandle();
    if (gesto == u"click") {
        QTest::mouseClick(finestra, Qt::LeftButton, {}, sulSito);
    } else if (gesto == u"double") {
        QTest::mouseDClick(finestra, Qt::LeftButton, {}, sulSito);
    } else if (gesto == u"two") {
        QTest::mouseClick(finestra, Qt::LeftButton, {}, sulSito);
        QTest::mouseClick(finestra, Qt::LeftButton, {}, sulSito);
    } else if (gesto == u"away") {
        QTest::mousePress(finestra, Qt::LeftButton, {}, sulSito);
        QTest::mouseRelease(finestra, Qt::LeftButton, {}, sullaFinestra);
    } else {
        QTest::mouseClick(finestra, Qt::RightButton, {}, sulSito);
    }
    QCOMPARE(richieste, aperture);
}

void TestSito::clickOpensTheDefaultBrowser() {
#ifdef Q_OS_LINUX
    if (QGuiApplication::platformName() == u"offscreen")
        QSKIP("The offscreen platform has no desktop services: this runs again under Xvfb");
    // A stand-in for xdg-open, first on PATH, that writes down the arguments it was given.
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString registro = cartella.filePath(u"argomenti"_s);
    const QString script = cartella.filePath(u"xdg-open"_s);
    QFile f(script);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.tmp'\n"
                           "mv '%1.tmp' '%1'\nexit 1\n")
                .arg(registro)
                .toUtf8());
    f.close();
    QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(cartella.path()) + ':' + path);

    const QString testoPrima = controllo<QLabel>(*form, "Label1")->text();
    QTest::mouseClick(sito(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(registro), 10000);
    qputenv("PATH", path);

    QFile letto(registro);
    QVERIFY(letto.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(letto.readAll()), QStringLiteral(ZIRBOLESE_INDIRIZZO_SITO "\n"));
    // The opener failed (it exits 1): the window shows nothing of its own about it.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(controllo<QLabel>(*form, "Label1")->text(), testoPrima);
#else
    QSKIP("The desktop's opener is xdg-open on Linux only");
#endif
}

QTEST_MAIN(TestSito)
#include "tst_sito.moc"
