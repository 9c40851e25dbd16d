/*
 * Shapes that place themselves in the parent's coordinates when built, then paint in their own,
 * taking the pen colour from the palette at each paint.
 */
#include "forme.h"

#include <QPainter>

Forma::Forma(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

Linea::Linea(QLine linea, QWidget* parent)
    : Forma(parent) {
    // QRect counts both corners as inside, so even a level line gets a widget one pixel high. Ends
    // (10,20) and (30,5) give a 21 by 16 box at (10,5), and the stored line runs from (0,15) to
    // (20,0).
    const QRect riquadro(QPoint(qMin(linea.x1(), linea.x2()), qMin(linea.y1(), linea.y2())),
                         QPoint(qMax(linea.x1(), linea.x2()), qMax(linea.y1(), linea.y2())));
    setGeometry(riquadro);
    this->linea = linea.translated(-riquadro.topLeft());
}

void Linea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawLine(linea);
}

Riquadro::Riquadro(const QRect& rettangolo, int raggio, QWidget* parent)
    : Forma(parent)
    , raggio(raggio) {
    setGeometry(rettangolo);
}

void Riquadro::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Smooths the corner arcs, but would also blur straight edges lying between pixels, hence the
    // inset below.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(Qt::NoBrush);
    // Half a pixel in, so that the one-pixel outline falls on whole pixels.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), raggio, raggio);
}
