#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The built-in pictures; each file has a twice-as-large sibling for high-density screens.
namespace icone {

// The window's icon in all its sizes, none of them decoded before a size is asked for: the
// first frame never needs it, and on some platforms nothing ever asks.
QIcon finestra();

// The pig, `lato` large on a screen of `dpr` device pixels to the point.
QPixmap maialino(QSize lato, qreal dpr);

} // namespace icone
