// The window draws with the faces that it carries, never with what the machine's font
// configuration makes of a family name: the same pixels under a fontconfig that maps every
// family to a serif face, and with or without other faces installed (URW's "Courier").
#include "facce.h"
#include "supporto.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>

using namespace Qt::StringLiterals;
using supporto::controllo;

namespace {

// Set in the environment of the copy of this test that draws the window into a file.
constexpr char variabileScatto[] = "ZIRBOLESE_SCATTO_FACCE";
// Every family maps to this one; it is in fonts-dejavu-core, and none of the window's faces.
const QString serifOstile = u"DejaVu Serif"_s;

// The face file's own bytes, as the tree keeps them: the program carries them, or reads the
// system's copy of the same version.
QByteArray datiFile(const QString& nome) {
    QFile file(QStringLiteral(ZIRBOLESE_FACCE_PORTATE "/") + nome);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Both text boxes full of text, the link under the pointer (bold), then the help shown: every
// face of the window drawn in one picture, the two states one above the other.
QImage disegnaFinestra() {
    const auto form = supporto::apriFinestra();
    QApplication::setCursorFlashTime(0);
    QWidget* const area = controllo(*form, "txtArea");
    supporto::digita(area, u"MMMM iiii WWWW llll Ciao, amico mio! àèéìòù 0123 {}[]"_s);
    QTest::mouseClick(controllo(*form, "cmdTraduci"), Qt::LeftButton);
    area->clearFocus();
    QTest::mouseMove(controllo(*form, "Lblsito"), QPoint(5, 5));
    const QImage traduzione = form->grab().toImage();
    QTest::mouseClick(controllo(*form, "Command3"), Qt::LeftButton);
    const QImage aiuto = form->grab().toImage();

    QImage insieme(traduzione.width(), traduzione.height() * 2, QImage::Format_RGB32);
    for (int y = 0; y < traduzione.height(); ++y)
        for (int x = 0; x < traduzione.width(); ++x) {
            insieme.setPixel(x, y, traduzione.pixel(x, y));
            insieme.setPixel(x, y + traduzione.height(), aiuto.pixel(x, y));
        }
    return insieme;
}

// The copy of this test that draws: the picture into a file, and on standard output what the
// boxes' face and a request for "Courier" resolve to.
int scatta(const QString& file) {
    supporto::preparaApplicazione();
    const QImage immagine = disegnaFinestra();
    const QFontInfo box(facce::font(facce::Faccia::box));
    std::printf("%s\n%d\n%s\n", qPrintable(box.family()), box.fixedPitch() ? 1 : 0,
                qPrintable(QFontInfo(QFont(u"Courier"_s)).family()));
    return immagine.save(file, "PNG") ? 0 : 1;
}

struct Scatto {
    QImage immagine;
    QStringList righe;
};

Scatto scattaIn(const QProcessEnvironment& ambiente, const QString& file) {
    QProcess copia;
    QProcessEnvironment conScatto = ambiente;
    conScatto.insert(QLatin1String(variabileScatto), file);
    copia.setProcessEnvironment(conScatto);
    copia.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copia.start(QCoreApplication::applicationFilePath(), {});
    if (!copia.waitForFinished(30000) || copia.exitCode() != 0)
        return {};
    return {QImage(file), QString::fromUtf8(copia.readAllStandardOutput()).split(u'\n')};
}

int pixelDiversi(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

class TestFacce : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { supporto::preparaApplicazione(); }
    void init() { form = supporto::apriFinestra(); }
    void cleanup() { form.reset(); }

    void drawnFromTheCarriedFiles_data();
    void drawnFromTheCarriedFiles();
    void helpRowsFitTheList();
    void siteAddressWidthsAreConfiguresTable();
    void sameUnderAHostileFontconfig();

private:
    std::unique_ptr<Form1> form;
};

void TestFacce::drawnFromTheCarriedFiles_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("grassetto");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("famiglia");
    QTest::addColumn<bool>("fisso");

    const QString mono = u"LiberationMono-Regular.ttf"_s;
    const QString sans = u"DejaVuSans.ttf"_s;
    QTest::newRow("txtArea") << "txtArea" << false << mono << "Liberation Mono" << true;
    QTest::newRow("txtRis") << "txtRis" << false << mono << "Liberation Mono" << true;
    QTest::newRow("List1") << "List1" << false << sans << "DejaVu Sans" << false;
    QTest::newRow("Label2") << "Label2" << false << sans << "DejaVu Sans" << false;
    QTest::newRow("Label1") << "Label1" << false << sans << "DejaVu Sans" << false;
    QTest::newRow("cmdTraduci") << "cmdTraduci" << false << sans << "DejaVu Sans" << false;
    QTest::newRow("Lblsito") << "Lblsito" << false << sans << "DejaVu Sans" << false;
    QTest::newRow("Lblsito, bold")
        << "Lblsito" << true << u"DejaVuSans-Bold.ttf"_s << "DejaVu Sans" << false;
}

void TestFacce::drawnFromTheCarriedFiles() {
    QFETCH(QString, nome);
    QFETCH(bool, grassetto);
    QFETCH(QString, file);
    QFETCH(QString, famiglia);
    QFETCH(bool, fisso);

    QFont font = controllo(*form, nome.toLatin1().constData())->font();
    font.setBold(grassetto);
    QCOMPARE(facce::file(font), file);
    const QFontInfo info(font);
    QCOMPARE(info.family(), famiglia);
    QCOMPARE(info.bold(), grassetto);
    QCOMPARE(info.fixedPitch(), fisso);

    // The face that draws is that file, not an installed face of the same family name: the
    // same font header (its version, dates and checksum) and the same glyph widths.
    const QByteArray dati = datiFile(file);
    QVERIFY(!dati.isEmpty());
    const QRawFont disegnata = QRawFont::fromFont(font);
    const QRawFont portata(dati, disegnata.pixelSize());
    QVERIFY(disegnata.isValid() && portata.isValid());
    QCOMPARE(disegnata.fontTable("head"), portata.fontTable("head"));
    QCOMPARE(disegnata.fontTable("hmtx"), portata.fontTable("hmtx"));
}

void TestFacce::helpRowsFitTheList() {
    QTest::mouseClick(controllo(*form, "Command3"), Qt::LeftButton);
    auto* const list = controllo<QListWidget>(*form, "List1");
    QVERIFY(list->isVisible());
    QVERIFY(!list->verticalScrollBar()->isVisible());
    const QRect dentro = list->viewport()->rect();
    for (int i = 0; i < list->count(); ++i) {
        const QRect riga = list->visualItemRect(list->item(i));
        QVERIFY2(dentro.contains(riga), qPrintable(list->item(i)->text()));
        QVERIFY2(list->fontMetrics().horizontalAdvance(list->item(i)->text()) <= dentro.width(),
                 qPrintable(list->item(i)->text()));
    }
}

namespace {

// configure's table of the bold link's advances, and the width that it checks them against.
struct Larghezze {
    int lblsito = 0;
    QList<int> avanzamenti;
};

Larghezze tabellaDiConfigure() {
    QFile file(QStringLiteral(ZIRBOLESE_LARGHEZZE_SITO));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString testo = QString::fromUtf8(file.readAll());
    Larghezze l;
    l.lblsito = QRegularExpression(u"set\\(ZIRBOLESE_LARGHEZZA_LBLSITO (\\d+)\\)"_s)
                    .match(testo)
                    .captured(1)
                    .toInt();
    const QString lista = QRegularExpression(u"set\\(ZIRBOLESE_AVANZAMENTI_SITO([\\d\\s]+)\\)"_s)
                              .match(testo)
                              .captured(1);
    for (const QString& n : lista.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts))
        l.avanzamenti << n.toInt();
    return l;
}

} // namespace

void TestFacce::siteAddressWidthsAreConfiguresTable() {
    const Larghezze tabella = tabellaDiConfigure();
    QCOMPARE(tabella.avanzamenti.size(), 0x7f - 0x20);
    auto* const sito = controllo<QLabel>(*form, "Lblsito");
    QCOMPARE(tabella.lblsito, sito->width());

    QFont grassetto = sito->font();
    grassetto.setBold(true);
    const QFontMetricsF metriche(grassetto);
    const auto in64esimi = [&metriche](const QString& testo) {
        return qRound(metriche.horizontalAdvance(testo) * 64);
    };
    QString tutti;
    for (char16_t c = 0x20; c < 0x7f; ++c) {
        QCOMPARE(in64esimi(QString(QChar(c))), tabella.avanzamenti[c - 0x20]);
        tutti += QChar(c);
    }
    // Side by side, the characters are as wide as their sum: no kerning, no ligatures ("fi").
    const auto somma = [&tabella](const QString& testo) {
        int s = 0;
        for (const QChar c : testo)
            s += tabella.avanzamenti[c.unicode() - 0x20];
        return s;
    };
    for (const QString& testo :
         {sito->text(), tutti, u"https://www.orvandi-sarpolenti.example/zirbolese/"_s,
          u"ffi fl AVA To Wa LT y. r, ''"_s})
        QCOMPARE(in64esimi(testo), somma(testo));
    // The address that configure let through fits, in bold.
    QVERIFY(somma(sito->text()) <= 64 * sito->width());
}

void TestFacce::sameUnderAHostileFontconfig() {
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    // The machine's own configuration, then every family that a pattern asks for replaced by
    // a serif face: "Courier", "Sans Serif", "monospace", "DejaVu Sans", "Liberation Mono"...
    const QString sistema = qEnvironmentVariable("FONTCONFIG_FILE", u"/etc/fonts/fonts.conf"_s);
    const QString conf = cartella.filePath(u"ostile.conf"_s);
    QFile file(conf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(u"<?xml version=\"1.0\"?>\n"
               "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
               "<fontconfig>\n"
               "  <include ignore_missing=\"no\">%1</include>\n"
               "  <match target=\"pattern\">\n"
               "    <edit name=\"family\" mode=\"assign_replace\" binding=\"strong\">\n"
               "      <string>%2</string>\n"
               "    </edit>\n"
               "  </match>\n"
               "</fontconfig>\n"_s.arg(sistema.toHtmlEscaped(), serifOstile)
                   .toUtf8());
    file.close();

    const QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment ostile = ambiente;
    ostile.insert(u"FONTCONFIG_FILE"_s, conf);
    const Scatto normale = scattaIn(ambiente, cartella.filePath(u"normale.png"_s));
    const Scatto sotto = scattaIn(ostile, cartella.filePath(u"ostile.png"_s));
    QVERIFY(!normale.immagine.isNull() && !sotto.immagine.isNull());
    QCOMPARE(normale.righe.size(), 4);
    QCOMPARE(sotto.righe.size(), 4);

    // The configuration is hostile indeed: what it makes of "Courier" is the serif face.
    QCOMPARE(sotto.righe[2], serifOstile);
    // The boxes' face, under both: the program's fixed-pitch face.
    QCOMPARE(normale.righe[0], u"Liberation Mono"_s);
    QCOMPARE(sotto.righe[0], u"Liberation Mono"_s);
    QCOMPARE(normale.righe[1], u"1"_s);
    QCOMPARE(sotto.righe[1], u"1"_s);

    QCOMPARE(sotto.immagine.size(), normale.immagine.size());
    const int diversi = pixelDiversi(normale.immagine, sotto.immagine);
    if (diversi != 0) {
        normale.immagine.save(u"tst_facce-normale.png"_s);
        sotto.immagine.save(u"tst_facce-ostile.png"_s);
    }
    QCOMPARE(diversi, 0);
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (const QString file = qEnvironmentVariable(variabileScatto); !file.isEmpty())
        return scatta(file);
    TestFacce test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_facce.moc"
