#pragma once

#include <QString>
#include <Qt>

#include <utility>

class QTextBlock;
class QTextCursor;
class QTextDocument;

// Qt lays out a line of text as a whole, and again at every change to it: in a line of millions
// of characters each key press cost a second of CPU. The input box therefore holds a long line
// as a run of blocks of a few thousand characters, the pieces of the line. Every piece but the
// first is marked as the continuation of the block before it, and the break before it is no
// character of the text: the text, as the box gives it, is the pieces joined.
namespace pezzi {

inline constexpr int lunghezzaPezzo = 4096; // characters, at most, that a paste puts in a piece

// Whether the block continues the line of the block before it.
bool continua(const QTextBlock& blocco);

// Puts plain text at the cursor, in place of its selection, as a paste does: CR LF, CR, LF and
// U+2029 break the line, and each line longer than a piece is cut into pieces. One undo step.
void inserisci(QTextCursor& cursore, const QString& testo);

// The same insertion a little at a time, for text so long that the event loop must run in
// between: each step puts the next pieces at the cursor, which the caller keeps in one edit
// block (begun before the first step, joined again for each further one).
class Inserimento {
public:
    explicit Inserimento(QString testo)
        : testo(std::move(testo)) {}
    // Inserts pieces until about `millisecondi` have gone by; returns whether all is in.
    bool avanza(QTextCursor& cursore, int millisecondi);
    bool finito() const { return letto == testo.size(); }
    const QString& tutto() const { return testo; }
    qsizetype inseriti() const { return letto; }

private:
    QString testo;
    qsizetype letto = 0;
};

// The text between two positions of the document, the pieces of each line joined; lines are
// separated by U+2029, as in the document's raw text.
QString testo(const QTextDocument& documento, int da, int a);

// Pasted text with its line breaks as the box holds them once it is in: each CR LF, CR, LF,
// U+2029, U+FDD0 and U+FDD1 one U+2029. A CR LF cut in two is two breaks: cut elsewhere.
QString righeComeNelBox(QStringView incollato);

// Whether any block between the two positions, both included, is a continuation.
bool haPezzi(const QTextDocument& documento, int da, int a);

// Before a key that acts on the character next to the cursor (Backspace, Delete, Left, Right,
// alone or with Ctrl or Shift): where a piece's break lies there, moves the cursor over it, so
// that the key acts on the character beyond, the one next to the cursor in the text. Returns
// whether it moved the cursor.
bool oltreLaRottura(QTextCursor& cursore, int tasto, Qt::KeyboardModifiers modificatori);

// After a line break typed at the cursor: the block that it starts begins a line of its own,
// also where the break fell in a piece.
void dopoUnaRiga(QTextCursor cursore);

} // namespace pezzi
