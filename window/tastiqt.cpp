#include "tastiqt.h"

#include <zirbolese/codicetasto.h>

namespace tastiqt {

namespace {

using zirbolese::codicetasto::Tasto;

Tasto tipo(int tasto) {
    switch (tasto) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Tasto::invio;
    case Qt::Key_Backspace:
        return Tasto::cancellaIndietro;
    case Qt::Key_Escape:
        return Tasto::esc;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return Tasto::tab;
    default:
        return Tasto::carattere;
    }
}

// What the key types without Ctrl. With Ctrl, X11 reports the control code itself as the text,
// or nothing; Qt's key is then the letter or the bracket, whose Qt::Key is its ASCII code.
// Ctrl+Alt is AltGr on some keyboards, and its text is the character typed.
char32_t carattere(int tasto, Qt::KeyboardModifiers modificatori, const QString& testo) {
    if (modificatori.testFlag(Qt::ControlModifier) && !modificatori.testFlag(Qt::AltModifier) &&
        ((tasto >= Qt::Key_A && tasto <= Qt::Key_Z) || tasto == Qt::Key_BracketLeft ||
         tasto == Qt::Key_Backslash || tasto == Qt::Key_BracketRight))
        return static_cast<char32_t>(tasto);
    if (testo.isEmpty())
        return 0;
    return testo.at(0).isHighSurrogate() && testo.size() > 1
               ? QChar::surrogateToUcs4(testo.at(0), testo.at(1))
               : testo.at(0).unicode();
}

} // namespace

int codiceCarattere(int tasto, Qt::KeyboardModifiers modificatori, const QString& testo) {
    const std::optional<char32_t> codice = zirbolese::codicetasto::codiceTasto(
        tipo(tasto), carattere(tasto, modificatori, testo),
        modificatori.testFlag(Qt::ControlModifier), modificatori.testFlag(Qt::AltModifier));
    return codice ? static_cast<int>(*codice) : nessunCodice;
}

} // namespace tastiqt
