// The game's window, started as its program starts it, to its first frame (bench/avvio.sh).
#include "applicazione.h"
#include "form1.h"
#include "primoquadro.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    applicazione::prepara(app);
    Form1 form;
    const bench::PrimoQuadro primo(&form);
    form.show();
    return QApplication::exec();
}
