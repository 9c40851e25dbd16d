// Whether the address in the file FILE is one that the window's link opens as it is written:
// an absolute http or https address with a host, accepted by Qt's strict parser (the one
// the link opens it with), and handed on by Qt exactly as written. Built and run by
// configure; prints why an address is refused and exits 1.
//   verifica_indirizzo FILE
#include <QFile>
#include <QString>
#include <QUrl>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray scritto = file.readAll();
    const QUrl url(QString::fromUtf8(scritto), QUrl::StrictMode);
    const auto rifiuta = [](const QString& perche) {
        std::fputs(qPrintable(perche), stdout);
        return 1;
    };
    if (!url.isValid())
        return rifiuta(QStringLiteral("Qt's strict parser refuses it: %1").arg(url.errorString()));
    if (url.scheme() != u"http" && url.scheme() != u"https")
        return rifiuta(QStringLiteral("it is not an http or https address"));
    if (url.host().isEmpty())
        return rifiuta(QStringLiteral("it names no host"));
    if (url.toEncoded() != scritto)
        return rifiuta(QStringLiteral("Qt would open it as \"%1\"; write it in that form")
                           .arg(QString::fromUtf8(url.toEncoded())));
    return 0;
}
