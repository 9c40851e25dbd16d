// What the window's link hands to the desktop for an address: the address in the file FILE
// goes through the link's own opener, and the page that reaches the desktop is printed.
// Exits 1 if nothing reaches it, as when Qt's parser refuses the address.
//   apri_indirizzo FILE
#include "apertura.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QUrl>

#include <cstdio>
#include <optional>

namespace {

// Stands in for the web browser: keeps the page that it is asked to open.
class Browser : public QObject {
    Q_OBJECT
public:
    std::optional<QUrl> aperto;
public slots:
    void apri(const QUrl& url) { aperto = url; }
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    Browser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "apri");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "apri");

    RichiestaApertura richiesta;
    richiesta.file = QString::fromUtf8(file.readAll());
    apriConIlDesktop(richiesta);
    if (!browser.aperto)
        return 1;
    std::fputs(browser.aperto->toEncoded().constData(), stdout);
    return 0;
}

#include "apri_indirizzo.moc"
