#pragma once

#include <QString>

#include <functional>

class QPlainTextEdit;

// A message as a link to the game's web page, as the page itself makes it: the page's address,
// "#messaggio=" and the text percent-encoded as UTF-8, as encodeURIComponent does (a line
// break is %0A). The page opens such a link as its Ctrl+D does.
namespace collegamento {

// The longest link that is made (web/pagina/collegamento.js says why); a longer message is
// passed on as text.
inline constexpr qsizetype lunghezzaMassima = 2000;

// The link to `messaggio` on the page at `indirizzo`, or a null QString when it would be longer
// than lunghezzaMassima. Line breaks of a text box (U+2029) travel as the page's, LF.
QString crea(const QString& indirizzo, const QString& messaggio);

// Gives the balloon `box` its context menu: Qt's own items, and "Copia link", which puts on the
// clipboard the link to `messaggio()` for the page at `indirizzo`, or the message itself when
// it is too long for a link, and says which in a short line that goes by itself.
void aggiungiCopiaLink(QPlainTextEdit* box, const QString& indirizzo,
                       std::function<QString()> messaggio);

} // namespace collegamento
