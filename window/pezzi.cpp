#include "pezzi.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace pezzi {

namespace {

constexpr int proprietaContinua = QTextFormat::UserProperty;

QTextBlockFormat formatoPezzo() {
    QTextBlockFormat f;
    f.setProperty(proprietaContinua, true);
    return f;
}

// The characters that end a line in pasted text, as QTextCursor::insertText reads them.
bool fineRiga(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xfdd0) ||
           c == QChar(0xfdd1);
}

// Where a piece of a long line ends: after the last blank of its second half, where word wrap
// could end a line too; in a run without blanks, at the full length, but never inside a
// surrogate pair.
qsizetype taglio(QStringView riga) {
    for (qsizetype i = lunghezzaPezzo; i > lunghezzaPezzo / 2; --i)
        if (riga[i - 1].isSpace())
            return i;
    return riga[lunghezzaPezzo - 1].isHighSurrogate() ? lunghezzaPezzo - 1 : lunghezzaPezzo;
}

// Inserts what comes next in the text from `letto` on: a line break, or the rest of the line up
// to a piece's length (then the break to the next piece). Returns the new `letto`.
qsizetype inserisciUnPasso(QTextCursor& cursore, QStringView tutto, qsizetype letto) {
    if (fineRiga(tutto[letto])) {
        const bool crlf =
            tutto[letto] == u'\r' && letto + 1 < tutto.size() && tutto[letto + 1] == u'\n';
        // A line of its own, even where the paste fell in a piece.
        cursore.insertBlock(QTextBlockFormat());
        return letto + (crlf ? 2 : 1);
    }
    qsizetype fine = letto;
    const qsizetype limite = std::min(tutto.size(), letto + lunghezzaPezzo + 1);
    while (fine < limite && !fineRiga(tutto[fine]))
        ++fine;
    const QStringView riga = tutto.sliced(letto, fine - letto);
    if (riga.size() <= lunghezzaPezzo) {
        cursore.insertText(riga.toString());
        return fine;
    }
    const qsizetype n = taglio(riga);
    cursore.insertText(riga.first(n).toString());
    cursore.insertBlock(formatoPezzo());
    return letto + n;
}

} // namespace

bool continua(const QTextBlock& blocco) {
    return blocco.isValid() && blocco.blockFormat().boolProperty(proprietaContinua);
}

void inserisci(QTextCursor& cursore, const QString& testo) {
    cursore.beginEditBlock();
    cursore.removeSelectedText();
    const QStringView tutto(testo);
    for (qsizetype letto = 0; letto < tutto.size();)
        letto = inserisciUnPasso(cursore, tutto, letto);
    cursore.endEditBlock();
}

bool Inserimento::avanza(QTextCursor& cursore, int millisecondi) {
    QElapsedTimer orologio;
    orologio.start();
    while (!finito() && !orologio.hasExpired(millisecondi))
        letto = inserisciUnPasso(cursore, testo, letto);
    return finito();
}

QString testo(const QTextDocument& documento, int da, int a) {
    // The raw text in one piece, where every block break is U+2029 at its position, and then
    // the pieces' breaks taken out in place: joining the blocks' texts one by one costs a
    // string per block, several times what translating the text costs.
    QString t = documento.toRawText();
    t.truncate(a);
    t.remove(0, da);
    // A document that never held a piece has no format that marks one: its raw text is the
    // text, and its blocks need not be walked, a walk that is seen on a long text.
    const QList<QTextFormat> formati = documento.allFormats();
    if (std::none_of(formati.begin(), formati.end(), [](const QTextFormat& f) {
            return f.isBlockFormat() && f.boolProperty(proprietaContinua);
        }))
        return t;
    QChar* const inizio = t.data();
    QChar* scritto = inizio;
    qsizetype letto = 0;
    // Blocks share their formats by index: whether a format marks a piece is asked once per
    // format, and each position is counted on from the last, where asking each block for its
    // format and its position was most of the walk's cost.
    int indiceNoto = -1;
    bool pezzoNoto = false;
    QTextBlock blocco = documento.findBlock(da);
    for (int posizione = blocco.position(); blocco.isValid() && posizione <= a;
         posizione += blocco.length(), blocco = blocco.next()) {
        const qsizetype rottura = posizione - 1 - da;
        if (rottura < 0)
            continue;
        if (blocco.blockFormatIndex() != indiceNoto) {
            indiceNoto = blocco.blockFormatIndex();
            pezzoNoto = continua(blocco);
        }
        if (!pezzoNoto)
            continue;
        scritto = std::copy(inizio + letto, inizio + rottura, scritto);
        letto = rottura + 1;
    }
    if (letto > 0) {
        scritto = std::copy(inizio + letto, inizio + t.size(), scritto);
        t.truncate(scritto - inizio);
    }
    return t;
}

QString righeComeNelBox(QStringView incollato) {
    QString t(incollato.size(), Qt::Uninitialized);
    QChar* scritto = t.data();
    for (qsizetype i = 0; i < incollato.size(); ++i) {
        const QChar c = incollato[i];
        if (!fineRiga(c)) {
            *scritto++ = c;
            continue;
        }
        if (c == u'\r' && i + 1 < incollato.size() && incollato[i + 1] == u'\n')
            ++i;
        *scritto++ = QChar::ParagraphSeparator;
    }
    t.truncate(scritto - t.data());
    return t;
}

bool haPezzi(const QTextDocument& documento, int da, int a) {
    for (QTextBlock blocco = documento.findBlock(da); blocco.isValid() && blocco.position() <= a;
         blocco = blocco.next())
        if (continua(blocco))
            return true;
    return false;
}

bool oltreLaRottura(QTextCursor& cursore, int tasto, Qt::KeyboardModifiers modificatori) {
    const bool indietro = tasto == Qt::Key_Backspace || tasto == Qt::Key_Left;
    const bool avanti = tasto == Qt::Key_Delete || tasto == Qt::Key_Right;
    const bool freccia = tasto == Qt::Key_Left || tasto == Qt::Key_Right;
    const bool estende = freccia && modificatori.testFlag(Qt::ShiftModifier);
    // A selection is what Backspace and Delete take, and where a bare arrow collapses it.
    if ((!indietro && !avanti) || (cursore.hasSelection() && !estende))
        return false;
    const bool rottura = indietro ? cursore.atBlockStart() && continua(cursore.block())
                                  : cursore.atBlockEnd() && continua(cursore.block().next());
    if (!rottura)
        return false;
    cursore.movePosition(indietro ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter,
                         estende ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    return true;
}

void dopoUnaRiga(QTextCursor cursore) {
    if (!cursore.atBlockStart() || !continua(cursore.block()))
        return;
    // The new block took the format of the piece that the break fell in.
    cursore.joinPreviousEditBlock();
    cursore.setBlockFormat(QTextBlockFormat());
    cursore.endEditBlock();
}

} // namespace pezzi
