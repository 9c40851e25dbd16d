#pragma once

#include <QIcon>

// The built-in pictures; each file has a twice-as-large sibling for high-density screens.
namespace icone {

QIcon finestra();
QIcon maialino();

} // namespace icone
