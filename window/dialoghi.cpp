#include "dialoghi.h"

#include "facce.h"
#include "tavolozza.h"

#include <QMessageBox>
#include <QPushButton>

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
    // A title and a close box only: a window manager that goes by its own defaults would add
    // maximise and minimise to a dialog that does not name its buttons.
    QMessageBox box(QMessageBox::NoIcon, titolo, testo, QMessageBox::NoButton, parent,
                    Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                        Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // A window of its own: it takes no colours or face from the window behind it.
    box.setPalette(tavolozza::chiara());
    box.setFont(facce::font(facce::Faccia::predefinito));
    // A plain "OK", even where the style gives dialog buttons icons.
    box.addButton(QMessageBox::Ok)->setIcon(QIcon());
    box.setEscapeButton(QMessageBox::Ok);
    if (risposta())
        risposta()(box);
    else
        box.exec();
    // A window manager, or the system, hands the focus back to the window behind a closed
    // modal box; without one the window would stay inactive, its focus widget unfocused.
    if (parent)
        parent->window()->activateWindow();
}

} // namespace dialoghi
