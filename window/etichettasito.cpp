#include "etichettasito.h"

#include <QMouseEvent>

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

void EtichettaSito::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit cliccata();
}
