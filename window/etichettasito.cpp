#include "etichettasito.h"

#include <QMouseEvent>

#include <utility>

EtichettaSito::EtichettaSito(const QString& indirizzo, QWidget* parent)
    : QLabel(indirizzo, parent) {
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    // The characters side by side, without kerning or ligatures: the caption's width is then
    // the sum of theirs, which configure checks against this label's (cmake/LarghezzeSito.cmake).
    QFont f = font();
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferNoShaping);
    setFont(f);
}

void EtichettaSito::mouseMoveEvent(QMouseEvent* event) {
    emit puntatoreSopra();
    event->accept();
}

void EtichettaSito::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        doppioClic = false;
    event->accept();
}

void EtichettaSito::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt would hand it on as one more press, and its release would click a second time.
    if (event->button() == Qt::LeftButton)
        doppioClic = true;
    event->accept();
}

void EtichettaSito::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const bool doppio = std::exchange(doppioClic, false);
    if (!doppio && rect().contains(event->position().toPoint()))
        emit cliccata();
}
