// How the window looks: every place, size, colour and font of Form1, in one table.
// Positions and sizes are device-independent pixels from the top left of the client area.
#pragma once

#include <QColor>
#include <QFont>
#include <QLine>
#include <QRect>
#include <QSize>

namespace aspetto {

inline constexpr QSize areaClient{554, 444};

inline constexpr QRect rettangoloTxtRis{152, 272, 377, 129};
inline constexpr QRect rettangoloCommand3{160, 176, 90, 41};
inline constexpr QRect rettangoloList1{16, 8, 521, 158};
inline constexpr QRect rettangoloCommand2{448, 176, 90, 41};
inline constexpr QRect rettangoloCommand1{352, 176, 90, 41};
inline constexpr QRect rettangoloCmdTraduci{256, 176, 90, 41};
inline constexpr QRect rettangoloTxtArea{160, 24, 377, 129};
inline constexpr QRect rettangoloLabel2{72, 432, 145, 17};
inline constexpr QRect rettangoloLabel1{168, 416, 209, 17};
inline constexpr QRect rettangoloLblsito{384, 416, 153, 17};
inline constexpr QLine lineaLine1{88, 304, 144, 288};
inline constexpr QRect rettangoloShape1{144, 264, 393, 145};
inline constexpr QRect rettangoloImage1{0, 216, 136, 229};

inline constexpr int raggioShape1 = 16;

inline constexpr QRgb sfondo = qRgb(255, 250, 250);
inline constexpr QRgb testoBox = qRgb(18, 41, 120);
inline constexpr QRgb sfondoArea = qRgb(255, 255, 255);
inline constexpr QRgb facciaAiuto = qRgb(176, 138, 158);
inline constexpr QRgb facciaAggiorna = qRgb(176, 138, 158);
inline constexpr QRgb facciaFine = qRgb(255, 192, 192);
inline constexpr QRgb facciaTraduci = qRgb(238, 196, 218);
inline constexpr QRgb sitoSotto = qRgb(255, 0, 0);
inline constexpr QRgb sitoFuori = qRgb(0, 0, 255);

// The face of everything that names no face of its own: captions, labels, the message box.
// A desktop theme brings its own (GNOME's is a point larger), and the bold site address
// would then no longer fit its label: this is the face the window was laid out in.
inline QFont fontPredefinito() {
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(9);
    return f;
}

// Courier resolves to a metric-compatible monospace face where it is missing (Liberation
// Mono); Verdana to a sans-serif face. QFont takes whole points, so sizes are set as reals.
inline QFont fontBox() {
    QFont f(QStringLiteral("Courier"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(9.75);
    return f;
}

inline QFont fontPiccolo() {
    QFont f(QStringLiteral("Verdana"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(8.25);
    return f;
}

} // namespace aspetto
