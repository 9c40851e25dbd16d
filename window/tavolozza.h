#pragma once

#include <QPalette>

// The window's colours do not follow the desktop: under a dark theme it looks as it does under
// a light one.
namespace tavolozza {

// Qt's standard light scheme, with every role of every group set, so that nothing of the
// desktop's palette shows through: black text, white boxes, light grey faces.
QPalette chiara();

// A text box's selection, on a palette that already holds the box's text and background
// colours: shown only while the box has the focus, as edit boxes show it on the program's home
// desktop.
void selezioneSoloColFuoco(QPalette& p);

} // namespace tavolozza
