/*
 * On each change to a box's contents, searches the touched lines, or the whole text while a long
 * run is already known, and sets the wrap mode to match.
 */
#include "avvolgimento.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace avvolgimento {

namespace {

bool haParolaEnorme(const QTextBlock& riga) {
    return avvolgimento::haParolaEnorme(riga.text());
}

bool haParolaEnorme(const QTextDocument& documento, int da, int a) {
    if (documento.characterCount() < parolaEnorme)
        return false;
    // Whole lines are searched, not just the added characters: deleting the blank between runs of
    // 600 and 500 letters adds nothing, yet leaves a run of 1100. A position past the end gives an
    // invalid block, so the loop then goes on to the last line.
    const QTextBlock fine = documento.findBlock(a).next();
    for (QTextBlock riga = documento.findBlock(da); riga.isValid() && riga != fine;
         riga = riga.next()) {
        // The length counts the line's separator too, so a line of exactly 1000 letters measures
        // 1001 and is still searched.
        if (riga.length() > parolaEnorme && haParolaEnorme(riga))
            return true;
    }
    return false;
}

} // namespace

bool haParolaEnorme(QStringView testo) {
    int corsa = 0;
    for (const QChar c : testo) {
        corsa = c.isSpace() ? 0 : corsa + 1;
        if (corsa >= parolaEnorme)
            return true;
    }
    return false;
}

void proteggi(QPlainTextEdit* box) {
    QObject::connect(
        box->document(), &QTextDocument::contentsChange, box,
        [box](int posizione, int, int aggiunti) {
            const QTextDocument& documento = *box->document();
            const bool libero = box->wordWrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;
            // A change can only bring a long run in where it happened, but it may
            // have taken the last one out of anywhere in the text.
            const bool enorme = libero ? haParolaEnorme(documento, posizione, posizione + aggiunti)
                                       : haParolaEnorme(documento, 0, documento.characterCount());
            const auto modo =
                enorme ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
            if (box->wordWrapMode() != modo)
                box->setWordWrapMode(modo);
        });
}

} // namespace avvolgimento
