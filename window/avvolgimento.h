#pragma once

#include <QStringView>

class QPlainTextEdit;

// Lines wrap at word boundaries, as in any text box. Qt's search for a word boundary is slow
// on a line with no boundary at all, though: a pasted "word" of hundreds of thousands of
// letters would take seconds to lay out, at every key press. While the box holds a run that
// long, its lines wrap anywhere instead, which lays out in linear time.
namespace avvolgimento {

inline constexpr int parolaEnorme = 1000; // characters without a blank

void proteggi(QPlainTextEdit* box);

// Whether a text holds a run that long, for a document made apart from its box.
bool haParolaEnorme(QStringView testo);

} // namespace avvolgimento
