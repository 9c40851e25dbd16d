// The character code that a key stroke yields in a text box, as the program's home desktop
// gives it: the code that the input length guard counts. The window hands it Qt's key events,
// the web page the browser's, each told as the kind of key, the character it types and its
// modifiers.
#pragma once

#include <cstdint>
#include <optional>

namespace zirbolese::codicetasto {

inline constexpr char32_t invio = 13;
inline constexpr char32_t avanzamentoRiga = 10; // Ctrl+Enter
inline constexpr char32_t cancellaIndietro = 8;
inline constexpr char32_t esc = 27;

enum class Tasto : std::uint8_t {
    carattere,        // a key that types a character, given as `carattere`
    invio,            // Return, or Enter on the keypad
    cancellaIndietro, // Backspace
    esc,              // Escape
    tab,              // Tab and Shift+Tab, which move the focus
    altro,            // a key that types nothing: arrows, Delete, function keys, modifiers
};

// The code of a stroke, or none. For Tasto::carattere, `carattere` is what the key types
// without Ctrl, with Shift and the keyboard's layout applied ('v' for Ctrl+V, '[' for Ctrl+[).
// Ctrl with a letter, [, \ or ] yields its control code (Ctrl+V 22, Ctrl+[ 27), but not with
// Alt: Ctrl+Alt is AltGr on some keyboards, and types the character itself.
std::optional<char32_t> codiceTasto(Tasto tasto, char32_t carattere, bool ctrl, bool alt);

} // namespace zirbolese::codicetasto
