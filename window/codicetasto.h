#pragma once

#include <QString>
#include <Qt>

// The character code that a key stroke yields in a text box, or nessunCodice when it yields
// none (arrows, Delete, Home, function keys, modifiers alone, Tab). Ctrl with a letter yields
// its control code (Ctrl+V is 22) whatever text the platform reports for it.
namespace codicetasto {

inline constexpr int nessunCodice = -1;
inline constexpr int invio = 13;
inline constexpr int avanzamentoRiga = 10; // Ctrl+Enter
inline constexpr int cancellaIndietro = 8;
inline constexpr int esc = 27;

int codiceCarattere(int tasto, Qt::KeyboardModifiers modificatori, const QString& testo);

} // namespace codicetasto
