#include "etichettasito.h"

#include <QMouseEvent>

#include <utility>

EtichettaSito::EtichettaSito(const QString& indirizzo, QWidget* parent)
    : QLabel(indirizzo, parent) {
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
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
