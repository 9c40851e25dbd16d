// How the window looks: every place, size and colour of Form1, in one table (its faces: facce.h).
// Positions and sizes are device-independent pixels from the top left of the client area.
#pragma once

#include <QColor>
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

} // namespace aspetto
