#include "applicazione.h"

#include "icone.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

namespace applicazione {

void prepara(QApplication& app) {
    // A name but no display name: Qt would append a display name to the window's caption.
    QApplication::setApplicationName(QStringLiteral(ZIRBOLESE_NOME));
    QApplication::setApplicationVersion(QStringLiteral(ZIRBOLESE_VERSIONE));
    QApplication::setDesktopFileName(QStringLiteral(ZIRBOLESE_ID));
    QApplication::setWindowIcon(icone::finestra());

    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto* const traduzione = new QTranslator(&app);
    if (traduzione->load(QStringLiteral(":/i18n/qtbase_it.qm")))
        QApplication::installTranslator(traduzione);
}

} // namespace applicazione
