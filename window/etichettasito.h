#pragma once

#include <QLabel>

// The site link: a label that reports the pointer moving over it and a click on it. A double
// click is one click: its second press and release are part of the double click.
class EtichettaSito : public QLabel {
    Q_OBJECT

public:
    EtichettaSito(const QString& indirizzo, QWidget* parent);

signals:
    void puntatoreSopra();
    void cliccata();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool doppioClic = false; // the left button went down as the second press of a double click
};
