// Every text that the window shows, in Italian.
#pragma once

#include <QString>
#include <QStringList>

namespace testi {

inline const QString titolo =
    QStringLiteral("Traduco in Zirbolese - di Velmira Orvandi e Galvino Sarpolenti");

inline const QString aiuto = QStringLiteral("AIUTO");
inline const QString gioca = QStringLiteral("GIOCA");
inline const QString traduci = QStringLiteral("TRADUCI");
inline const QString aggiorna = QStringLiteral("AGGIORNA");
inline const QString fine = QStringLiteral("FINE");

inline const QString grazie = QStringLiteral("Grazie a Tintavolo");
inline const QString vieniATrovarci = QStringLiteral("Vieni a trovarci sul sito");

inline const QString avvisoTroppoLunga = QStringLiteral("La frase è troppo lunga! Basta così!");
inline const QString titoloAvviso = QStringLiteral("Zirbolese1");

// The help rows, blanks and quotes exactly as they are meant to be read.
inline const QStringList righeAiuto = {
    QStringLiteral("SIMBOLI:"),
    QStringLiteral("tutte le lettere dell'alfabeto senza accento;"),
    QStringLiteral("i numeri;"),
    QStringLiteral("i segni di punteggiatura;"),
    QStringLiteral("le parentesi."),
    QStringLiteral("REGOLE:"),
    QStringLiteral(
        "se una parola inizia con una vocale, resta com'è e si aggiunge alla fine \"sta\""),
    QStringLiteral("se una parola inizia con una consonante, questa viene spostata alla fine, "),
    QStringLiteral("quindi si aggiunge la lettera \"a\"."),
    QStringLiteral("PER GIOCARE:"),
    QStringLiteral(
        "scrivi una frase DI MASSIMO 6  RIGHE nell'area di testo e premi il pulsante TRADUCI"),
    QStringLiteral("Se le parole sono più  lunghe di 45 caratteri, non so tradurre!"),
};

} // namespace testi

namespace testi {

// The address of the authors' site, chosen when the program is built.
inline const QString indirizzoSito = QStringLiteral(ZIRBOLESE_INDIRIZZO_SITO);

} // namespace testi
