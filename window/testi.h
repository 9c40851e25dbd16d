// Every text that the window shows, in Italian.
#pragma once

#include <zirbolese/configurazione.h>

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

// The input box's own command, first in its context menu; D, its underlined letter, is no
// letter of Qt's own items.
inline const QString decifra = QStringLiteral("&Decifra dallo Zirbolese");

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

// The address of the authors' site, chosen when the program is built.
inline const QString indirizzoSito = QStringLiteral(ZIRBOLESE_INDIRIZZO_SITO);

// What a screen reader says of each control: its name, and what it is for where the name alone
// does not tell. A button's name is its caption, so what is read is what is seen.
inline const QString nomeTxtArea = QStringLiteral("Frase da tradurre");
inline const QString descrizioneTxtArea =
    QStringLiteral("Scrivi qui una frase in italiano, di massimo 6 righe, poi premi Traduci. "
                   "Per leggere una frase in Zirbolese, usa Decifra dallo Zirbolese nel menu "
                   "del tasto destro, o premi Ctrl+D");
inline const QString nomeTxtRis = QStringLiteral("Traduzione in Zirbolese");
inline const QString descrizioneTxtRis =
    QStringLiteral("Il fumetto del maialino con la frase tradotta, da selezionare e copiare");
inline const QString descrizioneDecifra =
    QStringLiteral("Riporta in italiano la frase in Zirbolese scritta qui, nel fumetto");
inline const QString nomeAiuto = QStringLiteral("Aiuto");
inline const QString descrizioneAiuto =
    QStringLiteral("Mostra i simboli che si possono usare, le regole e come si gioca");
inline const QString nomeGioca = QStringLiteral("Gioca");
inline const QString descrizioneGioca = QStringLiteral("Nasconde l'aiuto e torna al gioco");
inline const QString nomeTraduci = QStringLiteral("Traduci");
inline const QString descrizioneTraduci = QStringLiteral("Traduce in Zirbolese la frase scritta");
inline const QString nomeAggiorna = QStringLiteral("Aggiorna");
inline const QString descrizioneAggiorna =
    QStringLiteral("Cancella la frase e la traduzione, per ricominciare");
inline const QString nomeFine = QStringLiteral("Fine");
inline const QString descrizioneFine = QStringLiteral("Chiude il programma");
inline const QString nomeList1 = QStringLiteral("Aiuto: le regole del gioco");
inline const QString descrizioneList1 =
    QStringLiteral("I simboli che si possono usare, le due regole e come si gioca");
inline const QString nomeLblsito = QStringLiteral("Sito degli autori, %1").arg(indirizzoSito);
inline const QString descrizioneLblsito =
    QStringLiteral("Un collegamento: un clic apre la pagina nel browser");
inline const QString nomeImage1 = QStringLiteral("Il maialino");
inline const QString descrizioneImage1 =
    QStringLiteral("Il maialino che parla in Zirbolese: la traduzione esce dal suo fumetto");
inline const QString nomeShape1 = QStringLiteral("Fumetto del maialino");
inline const QString nomeLine1 = QStringLiteral("Punta del fumetto");

} // namespace testi
