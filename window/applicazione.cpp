#include "applicazione.h"

#include "facce.h"
#include "icone.h"
#include "tavolozza.h"

#include <zirbolese/configurazione.h>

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
    // The window and its message box bring their own colours and face; this gives the same
    // to what Qt opens by itself, such as the text boxes' context menus.
    QApplication::setPalette(tavolozza::chiara());
    QApplication::setFont(facce::font(facce::Faccia::predefinito));

    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto* const traduzione = new QTranslator(&app);
    if (traduzione->load(QStringLiteral(ZIRBOLESE_TRADUZIONE_QT)))
        QApplication::installTranslator(traduzione);
}

} // namespace applicazione
