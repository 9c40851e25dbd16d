#include "zirbolese/codicetasto.h"

namespace zirbolese::codicetasto {

namespace {

// The characters that Ctrl turns into their control codes, from @ (0) to _ (31), on the keys
// where the home desktop does so: the letters, in either case, and [ \ ].
constexpr bool conControllo(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || c == U'[' || c == U'\\' ||
           c == U']';
}

} // namespace

std::optional<char32_t> codiceTasto(Tasto tasto, char32_t carattere, bool ctrl, bool alt) {
    switch (tasto) {
    case Tasto::invio:
        return ctrl ? avanzamentoRiga : invio;
    case Tasto::cancellaIndietro:
        return cancellaIndietro;
    case Tasto::esc:
        return esc;
    case Tasto::tab:
    case Tasto::altro:
        return std::nullopt;
    case Tasto::carattere:
        break;
    }
    if (ctrl && !alt && conControllo(carattere))
        return carattere & 0x1f;
    // What is left below the blank, and DEL, are keys such as Delete that type nothing.
    if (carattere < 0x20 || carattere == 0x7f)
        return std::nullopt;
    return carattere;
}

} // namespace zirbolese::codicetasto
