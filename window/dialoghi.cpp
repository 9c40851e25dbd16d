#include "dialoghi.h"

#include <QMessageBox>

namespace dialoghi {

namespace {
Risposta& risposta() {
    static Risposta r;
    return r;
}
} // namespace

void impostaRisposta(Risposta r) {
    risposta() = std::move(r);
}

void avvisa(QWidget* parent, const QString& testo, const QString& titolo) {
    QMessageBox box(QMessageBox::NoIcon, titolo, testo, QMessageBox::Ok, parent);
    box.setEscapeButton(QMessageBox::Ok);
    if (risposta())
        risposta()(box);
    else
        box.exec();
}

} // namespace dialoghi
