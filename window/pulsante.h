#pragma once

#include <QPushButton>

// A push button whose face shows exactly its own colour, with a raised edge and a dotted focus
// mark: styles tint or shade a palette's button colour, which would change the face. Focused, it
// is pressed by Enter as by Space, as buttons are on the program's home desktop; whether Qt does
// so depends on the desktop theme.
class PulsanteColorato : public QPushButton {
    Q_OBJECT

public:
    PulsanteColorato(const QString& testo, QRgb faccia, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void tasto(QKeyEvent* event); // a key pressed or released, Enter as Space

    QColor faccia;
};
