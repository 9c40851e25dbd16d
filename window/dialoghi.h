#pragma once

#include <functional>

class QMessageBox;
class QString;
class QWidget;

// Every modal box of the program is shown through here, so that tests can answer in its place.
namespace dialoghi {

// Called with the box ready to be shown, instead of showing it; an empty one restores exec().
using Risposta = std::function<void(QMessageBox&)>;
void impostaRisposta(Risposta risposta);

// A message with a single OK button and no icon; returns once it is closed.
void avvisa(QWidget* parent, const QString& testo, const QString& titolo);

} // namespace dialoghi
