#include "codicetasto.h"

namespace codicetasto {

int codiceCarattere(int tasto, Qt::KeyboardModifiers modificatori, const QString& testo) {
    switch (tasto) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return modificatori.testFlag(Qt::ControlModifier) ? avanzamentoRiga : invio;
    case Qt::Key_Backspace:
        return cancellaIndietro;
    case Qt::Key_Escape:
        return esc;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return nessunCodice; // moves the focus
    default:
        break;
    }

    // Ctrl+Alt is AltGr on some keyboards, and types a printable character.
    const bool controllo =
        modificatori.testFlag(Qt::ControlModifier) && !modificatori.testFlag(Qt::AltModifier);
    if (controllo && tasto >= Qt::Key_A && tasto <= Qt::Key_Z)
        return tasto - Qt::Key_A + 1;

    if (testo.isEmpty())
        return nessunCodice;
    const char32_t c = testo.at(0).isHighSurrogate() && testo.size() > 1
                           ? QChar::surrogateToUcs4(testo.at(0), testo.at(1))
                           : testo.at(0).unicode();
    // What is left below the blank, and DEL, are keys such as Delete that type nothing.
    if (c < 0x20 || c == 0x7f)
        return nessunCodice;
    return static_cast<int>(c);
}

} // namespace codicetasto
