// The reference for the game's start-up (bench/avvio.sh): a bare Qt window with a label, a
// button and a text box, to its first frame, as a whole process.
#include "primoquadro.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget finestra;
    auto* const disposizione = new QVBoxLayout(&finestra);
    disposizione->addWidget(new QLabel(QStringLiteral("Ciao")));
    disposizione->addWidget(new QPushButton(QStringLiteral("TRADUCI")));
    disposizione->addWidget(new QPlainTextEdit);
    const bench::PrimoQuadro primo(&finestra);
    finestra.show();
    return QApplication::exec();
}
