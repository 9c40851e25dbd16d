// Sentences translated as the rule wants them, shared by the suites that check the translation
// at different levels (the engine's scan, the window's typing), so that the same examples hold
// for each: a rule that changed its mind would have to change them once.
#pragma once

#include <QTest>

namespace esempi {

// Rows of a table with two QString columns, a text and its translation framed by the blanks
// that the result always has. Each row reaches one case of the rule.
inline void traduzioni() {
    QTest::newRow("sentence") << "Ciao, amico mio"
                              << " iaoCa, amicosta ioma ";
    QTest::newRow("names") << "Anna e Marco"
                           << " Annasta esta arcoMa ";
    QTest::newRow("apostrophe") << "l'uovo"
                                << " la'uovosta ";
    QTest::newRow("accented letter ends a word") << "perché"
                                                 << " erchpaé ";
    QTest::newRow("digit splits a word") << "x1y"
                                         << " xa1ya ";
}

} // namespace esempi
