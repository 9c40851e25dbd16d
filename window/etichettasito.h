#pragma once

#include <QLabel>

// The site link: a label that reports the pointer moving over it and a click on it.
class EtichettaSito : public QLabel {
    Q_OBJECT

public:
    EtichettaSito(const QString& indirizzo, QWidget* parent);

signals:
    void puntatoreSopra();
    void cliccata();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
