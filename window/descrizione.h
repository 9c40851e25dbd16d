// The window described once: one row per control, with its place, size, text, face, colours,
// what a screen reader says of it, whether it is shown at start and its place in the focus
// order; the rows run from the top of the stack down. Form1 is built from this, and the web
// page from what a real Form1 built so reports (web/form1.json). Places and sizes are
// device-independent pixels from the top left of the client area.
#pragma once

#include "facce.h"

#include <zirbolese/configurazione.h>

#include <QLine>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string_view>

namespace descrizione {

enum class Tipo {
    areaTesto, // the input box (AreaTesto)
    box,       // the result box: read-only, borderless
    pulsante,  // a push button with a coloured face
    lista,     // the help list
    etichetta, // a label, transparent
    sito,      // the site link
    figura,    // the picture
    linea,     // the balloon's tail, a line drawn on the window's surface
    riquadro,  // the balloon, a rounded outline drawn on the window's surface
};

struct Controllo {
    std::string_view nome;
    Tipo tipo;
    QRect rettangolo; // the line gives its two ends instead
    QString testo;
    std::optional<facce::Faccia> faccia; // none: the window's own
    std::optional<QRgb> colore;          // of the text; none: the window's
    std::optional<QRgb> sfondo;          // a box's background, a button's face
    QString nomeAccessibile;
    QString descrizioneAccessibile;
    bool visibile;
    int fuoco;      // its place in the focus order, from 1; 0 for the drawn shapes and the picture
    QLine linea{};  // the tail's two ends
    int raggio = 0; // the balloon's corners
    QStringList righe{}; // the help list's rows
    Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter;
};

inline const QString titolo =
    QStringLiteral("Traduco in Zirbolese - di Velmira Orvandi e Galvino Sarpolenti");
inline constexpr QSize areaClient{554, 444};
inline constexpr QRgb sfondo = qRgb(255, 250, 250);
inline constexpr QRgb testoBox = qRgb(18, 41, 120);

// The link's colour under the pointer and after the pointer moved over the bare window.
inline constexpr QRgb sitoSotto = qRgb(255, 0, 0);
inline constexpr QRgb sitoFuori = qRgb(0, 0, 255);

// The address of the authors' site, chosen when the program is built.
inline const QString indirizzoSito = QStringLiteral(ZIRBOLESE_INDIRIZZO_SITO);

// Command3's caption, and what a screen reader says of it, while the help is hidden and while
// it is shown. A button's name is its caption, so what is read is what is seen.
struct Didascalia {
    QString testo;
    QString nome;
    QString descrizione;
};
inline const Didascalia aiuto{
    QStringLiteral("AIUTO"), QStringLiteral("Aiuto"),
    QStringLiteral("Mostra i simboli che si possono usare, le regole e come si gioca")};
inline const Didascalia gioca{QStringLiteral("GIOCA"), QStringLiteral("Gioca"),
                              QStringLiteral("Nasconde l'aiuto e torna al gioco")};

// What a screen reader calls the result box: what it holds, a translation or, after a decoding,
// Italian text.
inline const Didascalia tradotta{
    {},
    QStringLiteral("Traduzione in Zirbolese"),
    QStringLiteral("Il fumetto del maialino con la frase tradotta, da selezionare e copiare")};
inline const Didascalia decifrata{{},
                                  QStringLiteral("Frase riportata in italiano dallo Zirbolese"),
                                  QStringLiteral("Il fumetto del maialino con la frase decifrata, "
                                                 "in italiano, da selezionare e copiare")};

// The input box's own command, first in its context menu; D, its underlined letter, is no
// letter of Qt's own items.
inline const QString decifra = QStringLiteral("&Decifra dallo Zirbolese");
inline const QString descrizioneDecifra =
    QStringLiteral("Riporta in italiano la frase in Zirbolese scritta qui, nel fumetto");

inline const QString avvisoTroppoLunga = QStringLiteral("La frase è troppo lunga! Basta così!");
inline const QString titoloAvviso = QStringLiteral("Zirbolese1");

using facce::Faccia;

// clang-format off
inline const std::array<Controllo, 13> controlli{{
    {"txtRis", Tipo::box, {152, 272, 377, 129}, {}, Faccia::box, testoBox, sfondo,
     tradotta.nome, tradotta.descrizione, true, 9},
    {"Command3", Tipo::pulsante, {160, 176, 90, 41}, aiuto.testo, {}, {}, qRgb(176, 138, 158),
     aiuto.nome, aiuto.descrizione, true, 6},
    {"List1", Tipo::lista, {16, 8, 521, 158}, {}, Faccia::piccolo, testoBox, {},
     QStringLiteral("Aiuto: le regole del gioco"),
     QStringLiteral("I simboli che si possono usare, le due regole e come si gioca"),
     false, 5, {}, 0,
     // Blanks and quotes exactly as they are meant to be read.
     {QStringLiteral("SIMBOLI:"),
      QStringLiteral("tutte le lettere dell'alfabeto senza accento;"),
      QStringLiteral("i numeri;"),
      QStringLiteral("i segni di punteggiatura;"),
      QStringLiteral("le parentesi."),
      QStringLiteral("REGOLE:"),
      QStringLiteral("se una parola inizia con una vocale, resta com'è e si aggiunge alla fine "
                     "\"sta\""),
      QStringLiteral("se una parola inizia con una consonante, questa viene spostata alla fine, "),
      QStringLiteral("quindi si aggiunge la lettera \"a\"."),
      QStringLiteral("PER GIOCARE:"),
      QStringLiteral("scrivi una frase DI MASSIMO 6  RIGHE nell'area di testo e premi il "
                     "pulsante TRADUCI"),
      QStringLiteral("Se le parole sono più  lunghe di 45 caratteri, non so tradurre!")}},
    {"Command2", Tipo::pulsante, {448, 176, 90, 41}, QStringLiteral("FINE"), {}, {},
     qRgb(255, 192, 192), QStringLiteral("Fine"), QStringLiteral("Chiude il programma"), true, 4},
    {"Command1", Tipo::pulsante, {352, 176, 90, 41}, QStringLiteral("AGGIORNA"), {}, {},
     qRgb(176, 138, 158), QStringLiteral("Aggiorna"),
     QStringLiteral("Cancella la frase e la traduzione, per ricominciare"), true, 3},
    {"cmdTraduci", Tipo::pulsante, {256, 176, 90, 41}, QStringLiteral("TRADUCI"), {}, {},
     qRgb(238, 196, 218), QStringLiteral("Traduci"),
     QStringLiteral("Traduce in Zirbolese la frase scritta"), true, 2},
    {"txtArea", Tipo::areaTesto, {160, 24, 377, 129}, {}, Faccia::box, testoBox,
     qRgb(255, 255, 255), QStringLiteral("Frase da tradurre"),
     QStringLiteral("Scrivi qui una frase in italiano, di massimo 6 righe, poi premi Traduci. "
                    "Per leggere una frase in Zirbolese, usa Decifra dallo Zirbolese nel menu "
                    "del tasto destro, o premi Ctrl+D"),
     true, 1},
    {"Label2", Tipo::etichetta, {72, 432, 145, 17}, QStringLiteral("Grazie a Tintavolo"),
     Faccia::piccolo, {}, {}, QStringLiteral("Grazie a Tintavolo"), {}, true, 10},
    {"Label1", Tipo::etichetta, {168, 416, 209, 17}, QStringLiteral("Vieni a trovarci sul sito"),
     {}, {}, {}, QStringLiteral("Vieni a trovarci sul sito"), {}, true, 8, {}, 0, {},
     Qt::AlignRight | Qt::AlignVCenter},
    {"Lblsito", Tipo::sito, {384, 416, 153, 17}, indirizzoSito, {}, {}, {},
     QStringLiteral("Sito degli autori, %1").arg(indirizzoSito),
     QStringLiteral("Un collegamento: un clic apre la pagina nel browser"), true, 7},
    // The drawn shapes and the picture lie beneath every control, the tail over the picture;
    // the thanks lie over the picture's bottom rows.
    {"Shape1", Tipo::riquadro, {144, 264, 393, 145}, {}, {}, {}, {},
     QStringLiteral("Fumetto del maialino"), {}, false, 0, {}, 16},
    {"Line1", Tipo::linea, {}, {}, {}, {}, {},
     QStringLiteral("Punta del fumetto"), {}, false, 0, {88, 304, 144, 288}},
    {"Image1", Tipo::figura, {0, 216, 136, 229}, {}, {}, {}, {}, QStringLiteral("Il maialino"),
     QStringLiteral("Il maialino che parla in Zirbolese: la traduzione esce dal suo fumetto"),
     true, 0},
}};
// clang-format on

// The row of a control, by its name.
const Controllo& riga(std::string_view nome);

} // namespace descrizione
