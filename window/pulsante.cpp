#include "pulsante.h"

#include <QKeyEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace {

// Return, or Enter on the keypad, with no other modifier.
bool invio(const QKeyEvent* event) {
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The same stroke as Space, which every theme has press the button.
QKeyEvent comeSpazio(const QKeyEvent* event) {
    return QKeyEvent(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                     event->isAutoRepeat());
}

} // namespace

PulsanteColorato::PulsanteColorato(const QString& testo, QRgb faccia, QWidget* parent)
    : QPushButton(testo, parent)
    , faccia(faccia) {
    // Enter and Esc act inside the focused control only, never through a default button.
    setAutoDefault(false);
    setDefault(false);

    // The edge is drawn from the face itself, so it reads as raised on any colour.
    QPalette p = palette();
    p.setColor(QPalette::Button, this->faccia);
    p.setColor(QPalette::Light, this->faccia.lighter(160));
    p.setColor(QPalette::Midlight, this->faccia.lighter(120));
    p.setColor(QPalette::Dark, this->faccia.darker(160));
    p.setColor(QPalette::Shadow, this->faccia.darker(300));
    setPalette(p);
}

void PulsanteColorato::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool premuto = isDown();
    const QBrush brush(faccia);
    qDrawWinButton(&painter, rect(), palette(), premuto, &brush);

    // Pressed, the caption moves by one pixel as the face sinks.
    const QRect area = premuto ? rect().translated(1, 1) : rect();
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(area.adjusted(4, 4, -5, -5));
    }
}

void PulsanteColorato::keyPressEvent(QKeyEvent* event) {
    tasto(event);
}

void PulsanteColorato::keyReleaseEvent(QKeyEvent* event) {
    tasto(event);
}

void PulsanteColorato::tasto(QKeyEvent* event) {
    QKeyEvent spazio = comeSpazio(event);
    QKeyEvent* const e = invio(event) ? &spazio : event;
    if (e->type() == QEvent::KeyPress)
        QPushButton::keyPressEvent(e);
    else
        QPushButton::keyReleaseEvent(e);
    event->setAccepted(e->isAccepted());
}
