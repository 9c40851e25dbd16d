#include "apertura.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

void apriConIlDesktop(const RichiestaApertura& richiesta) {
#ifdef Q_OS_WIN
    // The ANSI entry point takes its texts in the system's ANSI code page, as toLocal8Bit gives.
    const QByteArray operazione = richiesta.operazione.toLocal8Bit();
    const QByteArray file = richiesta.file.toLocal8Bit();
    const QByteArray parametri = richiesta.parametri.toLocal8Bit();
    const QByteArray cartella = richiesta.cartella.toLocal8Bit();
    ShellExecuteA(reinterpret_cast<HWND>(richiesta.finestra), operazione.constData(),
                  file.constData(), parametri.constData(), cartella.constData(),
                  richiesta.comeMostrare);
#else
    // The desktop has no operation, parameters or folder to take; the address is handed over
    // as one argument, never through a shell.
    QDesktopServices::openUrl(QUrl(richiesta.file, QUrl::StrictMode));
#endif
}
