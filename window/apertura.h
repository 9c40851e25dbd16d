#pragma once

#include <QString>
#include <QWidget>

#include <functional>

// Asking the desktop to open a web page, as the shell of the program's home platform is asked:
// the owner window, the operation, the file, its parameters, the working folder, how to show.
struct RichiestaApertura {
    WId finestra = 0;
    QString operazione;
    QString file;
    QString parametri;
    QString cartella;
    int comeMostrare = 0;
};

using Apritore = std::function<void(const RichiestaApertura&)>;

// The real request: ShellExecuteA on Windows, the default browser through the desktop elsewhere.
// Nothing is reported: the desktop shows its own message if it cannot open the page.
void apriConIlDesktop(const RichiestaApertura& richiesta);
