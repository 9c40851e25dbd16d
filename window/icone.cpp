#include "icone.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

#include <functional>
#include <memory>

namespace icone {

namespace {

// An icon that is built, and so has its files decoded, only when something first wants its
// pixels or its sizes; it then answers exactly as the icon built up front would.
class IconaPigra : public QIconEngine {
public:
    explicit IconaPigra(std::function<QIcon()> costruisci)
        : stato(std::make_shared<Stato>(Stato{std::move(costruisci), {}})) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // As Qt's own engine for pictures from files paints.
        const QPaintDevice* const dispositivo = painter->device();
        const qreal dpr =
            dispositivo != nullptr ? dispositivo->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * dpr, mode, state));
    }

    // The engine's own answers are those of the built icon at one device pixel to the point:
    // QIcon then applies the screen's density to them itself.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icona().pixmap(size, 1.0, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icona().availableSizes(mode, state);
    }

    // Its files are built into the program, so the icon is never empty.
    bool isNull() override { return false; }

    QIconEngine* clone() const override { return new IconaPigra(*this); }

private:
    struct Stato {
        std::function<QIcon()> costruisci;
        QIcon icona;
    };

    const QIcon& icona() {
        if (stato->icona.isNull())
            stato->icona = stato->costruisci();
        return stato->icona;
    }

    // Shared by the copies that QIcon makes, so that the files are decoded once.
    std::shared_ptr<Stato> stato;
};

} // namespace

QIcon finestra() {
    return QIcon(new IconaPigra([] {
        QIcon icona;
        // QIcon finds each "@2x" sibling by itself.
        for (const int lato : {16, 32, 48, 64, 128, 256})
            icona.addFile(QStringLiteral(":/art/icon-%1.png").arg(lato), QSize(lato, lato));
        return icona;
    }));
}

QPixmap maialino(QSize lato, qreal dpr) {
    // On a screen of one or two device pixels to the point, one file is drawn for it pixel for
    // pixel: only that one is read, from its unpacked copy (the same pixels as the PNG file).
    if (dpr == 1.0 || dpr == 2.0) {
        QImageReader lettore(dpr == 1.0 ? QStringLiteral(":/art/pig.ppm")
                                        : QStringLiteral(":/art/pig@2x.ppm"),
                             "ppm");
        // Guessing the format would load every image plugin there is to ask each.
        lettore.setAutoDetectImageFormat(false);
        QPixmap figura = QPixmap::fromImage(lettore.read());
        if (figura.size() == lato * dpr) {
            figura.setDevicePixelRatio(dpr);
            return figura;
        }
    }
    // Any other density or size: the nearer PNG file, scaled as Qt scales icons.
    return QIcon(QStringLiteral(":/art/pig.png")).pixmap(lato, dpr);
}

} // namespace icone
