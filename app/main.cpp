#include "applicazione.h"
#include "form1.h"

#include <QApplication>
#include <QThreadPool>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    applicazione::prepara(app);
    int esito = 0;
    {
        Form1 form;
        form.show();
        esito = QApplication::exec();
    }
    // A job that the window dropped ends at its next look at whether it was stopped, within
    // milliseconds; it still uses fonts, which go with the application.
    QThreadPool::globalInstance()->waitForDone();
    return esito;
}
