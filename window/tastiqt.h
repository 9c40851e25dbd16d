#pragma once

#include <QString>
#include <Qt>

// The game's key codes (zirbolese/codicetasto.h) for Qt's key events: the character code that a
// key stroke yields in a text box, or nessunCodice when it yields none (arrows, Delete, Home,
// function keys, modifiers alone, Tab). Ctrl with a letter yields its control code (Ctrl+V is
// 22) whatever text the platform reports for it.
namespace tastiqt {

inline constexpr int nessunCodice = -1;

int codiceCarattere(int tasto, Qt::KeyboardModifiers modificatori, const QString& testo);

} // namespace tastiqt
