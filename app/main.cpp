/*
 * Prepares the application, shows one window and runs Qt's event loop.
 */
#include "applicazione.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    applicazione::prepara(app);
    Form1 form;
    form.show();
    return QApplication::exec();
}
