#pragma once

#include "apertura.h"

#include <QWidget>

#include <memory>
#include <string_view>

class AreaTesto;
class BoxRisultato;
class EtichettaSito;
class Linea;
class PulsanteColorato;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class Riquadro;
namespace zirbolese {
class Dizionario;
}

// The program's only window: an input box, four buttons, the help list, the speech balloon
// that comes out of the pig's mouth, and the link to the authors' site.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Rewrites the result box with the translation of the input box.
    void trovaParole();
    // Rewrites the result box with the input box read back from Zirbolese.
    void decifraParole();

    // How a click on the site link asks for the page; tests put their own in its place.
    void impostaApritore(Apritore apritore);

    // The balloon's message in Zirbolese, which its "Copia link" passes on: after TRADUCI the
    // translation, after Ctrl+D the text that was decoded.
    QString messaggio();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void cmdTraduci_Click();
    void txtArea_Decifra();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void txtArea_KeyPress(int codice);
    void Lblsito_MouseMove();
    void Lblsito_Click();

    // The result box rewritten with the input box's text translated, or decoded. A long text
    // is translated on a thread of Qt's pool, and consegna puts the result in the box.
    void scriviRisultato(bool decifrare);
    void consegna();
    // Drops a translation still running, without waiting for it.
    void ferma();
    // A control by its name in the window's description.
    QWidget* controllo(std::string_view nome) const;
    void svuotaRisultato();
    void apriFumetto();
    void coloraSito(QRgb colore, bool grassetto);

    // The controls, from the top of the stack down.
    BoxRisultato* const txtRis;
    PulsanteColorato* const Command3;
    QListWidget* const List1;
    PulsanteColorato* const Command2;
    PulsanteColorato* const Command1;
    PulsanteColorato* const cmdTraduci;
    AreaTesto* const txtArea;
    QLabel* const Label2;
    QLabel* const Label1;
    EtichettaSito* const Lblsito;
    Linea* const Line1;
    Riquadro* const Shape1;
    QLabel* const Image1;

    // Key presses counted on the current line, and lines counted, since the start or the last
    // "AGGIORNA": the input box warns once the sentence grows past its sixth line.
    qint16 caratteri = 0;
    qint16 righe = 0;

    Apritore apritore = apriConIlDesktop;

    // Whether the balloon holds a decoding, and the text decoded when a link could hold it.
    bool fumettoDecifrato = false;
    QString testoDecifrato;

    struct Lavoro;
    std::unique_ptr<Lavoro> lavoro;

    // Decides the words with two origins. Its files are read at the first such word, not at
    // start; without them the fixed rule decides, silently: the window's only message box is
    // the length warning. Shared with the jobs, which may end after the window.
    const std::shared_ptr<zirbolese::Dizionario> dizionario;
};
