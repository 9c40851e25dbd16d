#pragma once

#include <QPushButton>

// A push button whose face shows exactly its own colour, with a raised edge and a dotted focus
// mark: styles tint or shade a palette's button colour, which would change the face.
class PulsanteColorato : public QPushButton {
    Q_OBJECT

public:
    PulsanteColorato(const QString& testo, QRgb faccia, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor faccia;
};
