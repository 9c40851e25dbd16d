// The faces that the window draws with. They are built into the program (resources/fonts), or
// for a distribution's package the same files where its font packages install them, and drawn
// from those files, never chosen by the desktop's font configuration for a family name, so
// that the window looks the same on every machine, whatever fonts it has installed.
#pragma once

#include <QFont>
#include <QString>

namespace facce {

enum class Faccia {
    box,         // both text boxes: Liberation Mono, metric-compatible with Courier New
    piccolo,     // the help list and the thanks: DejaVu Sans at the small size
    predefinito, // captions, labels, the message box and the menus: DejaVu Sans
};

QFont font(Faccia faccia);

// The name of the file, as under resources/fonts, that draws a font of one of the faces above
// (the bold of DejaVu Sans is a file of its own), or an empty string.
QString file(const QFont& font);

} // namespace facce
