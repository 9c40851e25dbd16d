#include "areatesto.h"

#include "codicetasto.h"

#include <QKeyEvent>
#include <QMimeData>

AreaTesto::AreaTesto(QWidget* parent)
    : QPlainTextEdit(parent) {}

void AreaTesto::keyPressEvent(QKeyEvent* event) {
    const int codice =
        codicetasto::codiceCarattere(event->key(), event->modifiers(), event->text());
    if (codice != codicetasto::nessunCodice)
        emit carattereDigitato(codice);
    if (codice == codicetasto::avanzamentoRiga &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Qt's box ignores Ctrl+Enter; on the program's home desktop it breaks the line, as
        // Enter does.
        QKeyEvent invio(event->type(), event->key(), event->modifiers() & Qt::KeypadModifier,
                        event->text(), event->isAutoRepeat(), event->count());
        QPlainTextEdit::keyPressEvent(&invio);
        event->setAccepted(invio.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void AreaTesto::inputMethodEvent(QInputMethodEvent* event) {
    // Dead keys and compose sequences arrive here rather than as key presses.
    const QList<uint> caratteri = event->commitString().toUcs4();
    for (const uint c : caratteri)
        emit carattereDigitato(static_cast<int>(c));
    QPlainTextEdit::inputMethodEvent(event);
}

// Qt 6.4's text control crashes on a paste of an empty or non-text clipboard under X11, so
// such data never reaches it.
bool AreaTesto::canInsertFromMimeData(const QMimeData* source) const {
    return source && source->hasText() && QPlainTextEdit::canInsertFromMimeData(source);
}

void AreaTesto::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText())
        QPlainTextEdit::insertFromMimeData(source);
}
