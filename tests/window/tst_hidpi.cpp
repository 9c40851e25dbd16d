// The window on a screen of twice the density (run with QT_SCALE_FACTOR=2): twice the pixels,
// pictures drawn from their twice-as-large art, and every caption whole.
#include "supporto.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

using namespace Qt::StringLiterals;
using supporto::controllo;

namespace {

// Where a caption leaves ink: opaque, dark pixels (the captions are black, blue or red on light
// faces), inside a margin that leaves out a button's edge.
QRect inchiostro(const QImage& immagine, int margine) {
    QRect r;
    for (int y = margine; y < immagine.height() - margine; ++y)
        for (int x = margine; x < immagine.width() - margine; ++x) {
            const QRgb p = immagine.pixel(x, y);
            if (qAlpha(p) >= 128 && qGray(p) < 128)
                r |= QRect(x, y, 1, 1);
        }
    return r;
}

// The ink of a caption drawn whole, at the same density and in the same face.
QRect inchiostroIntero(const QString& testo, const QFont& font, qreal dpr) {
    const QSize spazio = QFontMetrics(font).size(Qt::TextSingleLine, testo) + QSize(20, 20);
    QImage tela(spazio * dpr, QImage::Format_ARGB32_Premultiplied);
    tela.setDevicePixelRatio(dpr);
    tela.fill(Qt::white);
    QPainter p(&tela);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(QPoint(0, 0), spazio), Qt::AlignCenter, testo);
    p.end();
    return inchiostro(tela, 0);
}

// Why a caption seen in the window is not whole, or nothing when it is: its ink may fall
// short of the whole caption's by a pixel or two of how the text lands on the pixel grid.
QString mozzata(const QString& testo, const QFont& font, const QImage& visto, int margine) {
    const QRect intero = inchiostroIntero(testo, font, visto.devicePixelRatio());
    const QRect r = inchiostro(visto, margine);
    if (!intero.isEmpty() && r.width() >= intero.width() - 2 && r.height() >= intero.height() - 2)
        return {};
    return u"\"%1\" shows %2 x %3 of %4 x %5 pixels"_s.arg(testo)
        .arg(r.width())
        .arg(r.height())
        .arg(intero.width())
        .arg(intero.height());
}

QImage arte(const QString& nome) {
    return QImage(u":/art/"_s + nome).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { form = supporto::apriFinestra(); }
    void cleanup() { form.reset(); }

    void windowHasTwiceThePixels();
    void pictureIsSharp();
    void iconIsSharp_data();
    void iconIsSharp();
    void captionsAreWhole_data();
    void captionsAreWhole();
    void helpRowsAreWhole();

private:
    std::unique_ptr<Form1> form;
};

void TestHiDpi::initTestCase() {
    supporto::preparaApplicazione();
    QVERIFY2(qApp->devicePixelRatio() == 2.0, "run with QT_SCALE_FACTOR=2");
}

void TestHiDpi::windowHasTwiceThePixels() {
    const QPixmap finestra = form->grab();
    QCOMPARE(finestra.size(), QSize(1108, 888));
    QCOMPARE(finestra.devicePixelRatio(), 2.0);
}

void TestHiDpi::pictureIsSharp() {
    auto* const image1 = controllo<QLabel>(*form, "Image1");
    QCOMPARE(image1->pixmap().devicePixelRatio(), 2.0);
    // Drawn pixel for pixel from the large art, not enlarged from the small one.
    const QImage visto =
        image1->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(visto.size(), QSize(272, 458));
    QVERIFY(visto == arte(u"pig@2x.png"_s));
}

void TestHiDpi::iconIsSharp_data() {
    QTest::addColumn<int>("lato");
    QTest::addColumn<QString>("file");

    QTest::newRow("16 (title bar)") << 16 << "icon-16@2x.png";
    QTest::newRow("32") << 32 << "icon-64.png";
    QTest::newRow("128") << 128 << "icon-256.png";
}

void TestHiDpi::iconIsSharp() {
    QFETCH(int, lato);
    QFETCH(QString, file);

    const QPixmap icona = form->windowIcon().pixmap(QSize(lato, lato));
    QCOMPARE(icona.devicePixelRatio(), 2.0);
    QCOMPARE(icona.size(), QSize(2 * lato, 2 * lato));
    QVERIFY(icona.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == arte(file));
}

void TestHiDpi::captionsAreWhole_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("prima"); // what is done first: nothing, a click, the pointer over

    QTest::newRow("AIUTO") << "Command3"
                           << "";
    QTest::newRow("GIOCA") << "Command3"
                           << "click";
    QTest::newRow("TRADUCI") << "cmdTraduci"
                             << "";
    QTest::newRow("AGGIORNA") << "Command1"
                              << "";
    QTest::newRow("FINE") << "Command2"
                          << "";
    QTest::newRow("Label1") << "Label1"
                            << "";
    QTest::newRow("Label2") << "Label2"
                            << "";
    QTest::newRow("Lblsito") << "Lblsito"
                             << "";
    QTest::newRow("Lblsito, bold under the pointer") << "Lblsito"
                                                     << "hover";
}

void TestHiDpi::captionsAreWhole() {
    QFETCH(QString, nome);
    QFETCH(QString, prima);

    QWidget* const w = controllo(*form, nome.toLatin1().constData());
    QVERIFY(w);
    if (prima == u"click") {
        QTest::mouseClick(w, Qt::LeftButton);
    } else if (prima == u"hover") {
        // Straight to the link: the offscreen platform's pointer does not scale its positions.
        const QPointF punto = QRectF(w->rect()).center();
        QMouseEvent mossa(QEvent::MouseMove, punto, w->mapToGlobal(punto), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &mossa);
        QVERIFY(w->font().bold());
    }

    const auto* const pulsante = qobject_cast<QAbstractButton*>(w);
    const QString testo = pulsante ? pulsante->text() : qobject_cast<QLabel*>(w)->text();
    // A button's edge and its focus mark lie within 6 pixels of its sides; a label has neither.
    const int margine = pulsante ? qRound(6 * w->devicePixelRatioF()) : 0;
    // As the window shows it, which cuts what lies past its edges.
    const QImage visto = form->grab(w->geometry() & form->rect()).toImage();
    const QString motivo = mozzata(testo, w->font(), visto, margine);
    QVERIFY2(motivo.isEmpty(), qPrintable(motivo));
}

void TestHiDpi::helpRowsAreWhole() {
    QTest::mouseClick(controllo(*form, "Command3"), Qt::LeftButton);
    const auto* const list = controllo<QListWidget>(*form, "List1");
    for (int r = 0; r < list->count(); ++r) {
        const QListWidgetItem* const riga = list->item(r);
        const QImage visto = list->viewport()->grab(list->visualItemRect(riga)).toImage();
        const QString motivo = mozzata(riga->text(), list->font(), visto, 0);
        QVERIFY2(motivo.isEmpty(), qPrintable(motivo));
    }
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
