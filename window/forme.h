#pragma once

#include <QLine>
#include <QWidget>

// The speech balloon is drawn on the window's surface: these shapes take no mouse input, so the
// pointer over them is over the window itself.
class Forma : public QWidget {
    Q_OBJECT

public:
    explicit Forma(QWidget* parent);
};

// A straight line of one pixel, between two points of the parent.
class Linea : public Forma {
    Q_OBJECT

public:
    Linea(QLine linea, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine linea;
};

// The outline of a rounded rectangle, transparent inside.
class Riquadro : public Forma {
    Q_OBJECT

public:
    Riquadro(const QRect& rettangolo, int raggio, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int raggio;
};
