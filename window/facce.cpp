#include "facce.h"

#include <zirbolese/configurazione.h>

#include <QByteArray>
#include <QFileInfo>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

#include <array>

namespace facce {

namespace {

struct File {
    const char* percorso;
    bool grassetto;
};

// Every face file that the window draws with: in the program's resources, or the system's
// copy of the same file (ZIRBOLESE_SYSTEM_FILES).
constexpr std::array<File, 3> fileFacce{{
    {ZIRBOLESE_FACCIA_LIBERATION_MONO, false},
    {ZIRBOLESE_FACCIA_DEJAVU_SANS, false},
    {ZIRBOLESE_FACCIA_DEJAVU_SANS_BOLD, true},
}};
constexpr std::size_t liberationMono = 0;
constexpr std::size_t dejaVuSans = 1;

// A face file's bytes where they lie in the program, not copied: Qt would otherwise read the
// file whole once to register it and once more for each face that draws from it.
QByteArray datiFaccia(const QString& percorso) {
    const QResource risorsa(percorso);
    if (risorsa.compressionAlgorithm() != QResource::NoCompression)
        return risorsa.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(risorsa.data()),
                                   static_cast<qsizetype>(risorsa.size()));
}

// A face file registered where it lies: a resource by its bytes, a file of the system by its
// name, which the font database reads itself.
int registra(const QString& percorso) {
    if (percorso.startsWith(u':'))
        return QFontDatabase::addApplicationFontFromData(datiFaccia(percorso));
    return QFontDatabase::addApplicationFont(percorso);
}

// Each file's family, as the font database registered it: loaded once, at the first font
// asked for, after which a family name leads to these files before any installed one of the
// same family and style (fonts-liberation's older Liberation Mono).
const std::array<QString, fileFacce.size()>& famiglie() {
    static const std::array<QString, fileFacce.size()> lette = [] {
        std::array<QString, fileFacce.size()> nomi;
        for (std::size_t i = 0; i < fileFacce.size(); ++i) {
            const int id = registra(QString::fromUtf8(fileFacce[i].percorso));
            nomi[i] = QFontDatabase::applicationFontFamilies(id).value(0);
            if (nomi[i].isEmpty())
                qWarning("the face %s cannot be read", fileFacce[i].percorso);
        }
        return nomi;
    }();
    return lette;
}

QFont crea(std::size_t file, QFont::StyleHint ripiego, qreal punti) {
    QFont f(famiglie()[file]);
    f.setStyleHint(ripiego);
    // QFont's integer sizes would round 9.75 and 8.25.
    f.setPointSizeF(punti);
    return f;
}

} // namespace

QFont font(Faccia faccia) {
    switch (faccia) {
    case Faccia::box:
        return crea(liberationMono, QFont::TypeWriter, 9.75);
    case Faccia::piccolo:
        return crea(dejaVuSans, QFont::SansSerif, 8.25);
    case Faccia::predefinito:
        break;
    }
    // A desktop theme brings its own interface face (GNOME's is a point larger), and the bold
    // site address would then no longer fit its label: this is the face that the window was
    // laid out in.
    return crea(dejaVuSans, QFont::SansSerif, 9);
}

QString file(const QFont& font) {
    const auto& nomi = famiglie();
    for (std::size_t i = 0; i < fileFacce.size(); ++i) {
        if (nomi[i] == font.family() && fileFacce[i].grassetto == font.bold())
            return QFileInfo(QString::fromUtf8(fileFacce[i].percorso)).fileName();
    }
    return {};
}

} // namespace facce
