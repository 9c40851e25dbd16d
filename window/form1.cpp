#include "form1.h"

#include "areatesto.h"
#include "aspetto.h"
#include "avvolgimento.h"
#include "codicetasto.h"
#include "dialoghi.h"
#include "etichettasito.h"
#include "facce.h"
#include "forme.h"
#include "icone.h"
#include "pulsante.h"
#include "tavolozza.h"
#include "testi.h"

#include <zirbolese/codicetasto.h>
#include <zirbolese/decifratore.h>
#include <zirbolese/dizionario.h>
#include <zirbolese/guardia.h>
#include <zirbolese/traduttore.h>

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>

#include <string_view>

namespace {

template <typename W> W* colloca(W* controllo, const char* nome, const QRect& rettangolo) {
    controllo->setObjectName(QLatin1String(nome));
    controllo->setGeometry(rettangolo);
    return controllo;
}

QLabel* etichetta(const QString& testo, QWidget* parent) {
    auto* const label = new QLabel(testo, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// What a screen reader says of a control.
void descrivi(QWidget* controllo, const QString& nome, const QString& descrizione = QString()) {
    controllo->setAccessibleName(nome);
    controllo->setAccessibleDescription(descrizione);
}

// Both text boxes: the same face, and lines that wrap at the right edge instead of scrolling.
void preparaBox(QPlainTextEdit* box, QRgb sfondo) {
    box->setFont(facce::font(facce::Faccia::box));
    QPalette p = box->palette();
    p.setColor(QPalette::Text, QColor(aspetto::testoBox));
    p.setColor(QPalette::Base, QColor(sfondo));
    tavolozza::selezioneSoloColFuoco(p);
    box->setPalette(p);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    avvolgimento::proteggi(box);
    box->setTabChangesFocus(true);
}

std::u16string_view vista(QStringView testo) {
    return {testo.utf16(), static_cast<std::size_t>(testo.size())};
}

// Lets the translation write straight into a QString, with no copy in between.
struct ScritturaQString {
    QString& testo;
    void append(const char16_t* p, std::size_t n) {
        testo.append(reinterpret_cast<const QChar*>(p), static_cast<qsizetype>(n));
    }
    void push_back(char16_t c) { testo.append(QChar(c)); }
    // Room at the end for the engine to write in directly: QString::resize leaves the units
    // that it adds unset, so this spares copying each block of the translation.
    char16_t* riserva(std::size_t n) {
        prima = testo.size();
        testo.resize(prima + static_cast<qsizetype>(n));
        return reinterpret_cast<char16_t*>(testo.data()) + prima;
    }
    void conferma(std::size_t k) { testo.resize(prima + static_cast<qsizetype>(k)); }
    qsizetype prima = 0;
};

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , txtRis(colloca(new QPlainTextEdit(this), "txtRis", aspetto::rettangoloTxtRis))
    , Command3(colloca(new PulsanteColorato(testi::aiuto, aspetto::facciaAiuto, this), "Command3",
                       aspetto::rettangoloCommand3))
    , List1(colloca(new QListWidget(this), "List1", aspetto::rettangoloList1))
    , Command2(colloca(new PulsanteColorato(testi::fine, aspetto::facciaFine, this), "Command2",
                       aspetto::rettangoloCommand2))
    , Command1(colloca(new PulsanteColorato(testi::aggiorna, aspetto::facciaAggiorna, this),
                       "Command1", aspetto::rettangoloCommand1))
    , cmdTraduci(colloca(new PulsanteColorato(testi::traduci, aspetto::facciaTraduci, this),
                         "cmdTraduci", aspetto::rettangoloCmdTraduci))
    , txtArea(colloca(new AreaTesto(this), "txtArea", aspetto::rettangoloTxtArea))
    , Label2(colloca(etichetta(testi::grazie, this), "Label2", aspetto::rettangoloLabel2))
    , Label1(colloca(etichetta(testi::vieniATrovarci, this), "Label1", aspetto::rettangoloLabel1))
    , Lblsito(colloca(new EtichettaSito(testi::indirizzoSito, this), "Lblsito",
                      aspetto::rettangoloLblsito))
    , Line1(new Linea(aspetto::lineaLine1, this))
    , Shape1(new Riquadro(aspetto::rettangoloShape1, aspetto::raggioShape1, this))
    , Image1(colloca(new QLabel(this), "Image1", aspetto::rettangoloImage1))
    , dizionario(std::make_unique<zirbolese::DizionarioItaliano>()) {
    setWindowTitle(testi::titolo);
    // Every control takes its colours and its face from here, none from the desktop's theme.
    setFont(facce::font(facce::Faccia::predefinito));
    QPalette sfondo = tavolozza::chiara();
    sfondo.setColor(QPalette::Window, QColor(aspetto::sfondo));
    setPalette(sfondo);
    setAutoFillBackground(true);
    // Without a layout nothing moves when the frame is resized, as the window was drawn.
    const QRect schermo = screen() ? screen()->availableGeometry() : QRect();
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, aspetto::areaClient, schermo));

    // The shapes place themselves: a line by its two ends, the outline by its rectangle.
    Line1->setObjectName(QStringLiteral("Line1"));
    Shape1->setObjectName(QStringLiteral("Shape1"));

    preparaBox(txtArea, aspetto::sfondoArea);
    preparaBox(txtRis, aspetto::sfondo);
    txtRis->setReadOnly(true);
    // Read-only, but its text can still be selected and copied, to pass the translation on.
    txtRis->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txtRis->setFrameShape(QFrame::NoFrame);

    List1->addItems(testi::righeAiuto);
    List1->setFont(facce::font(facce::Faccia::piccolo));
    QPalette aiuto = List1->palette();
    aiuto.setColor(QPalette::Text, QColor(aspetto::testoBox));
    List1->setPalette(aiuto);
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Label2->setFont(facce::font(facce::Faccia::piccolo));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    descrivi(txtRis, testi::nomeTxtRis, testi::descrizioneTxtRis);
    descrivi(Command3, testi::nomeAiuto, testi::descrizioneAiuto);
    descrivi(List1, testi::nomeList1, testi::descrizioneList1);
    descrivi(Command2, testi::nomeFine, testi::descrizioneFine);
    descrivi(Command1, testi::nomeAggiorna, testi::descrizioneAggiorna);
    descrivi(cmdTraduci, testi::nomeTraduci, testi::descrizioneTraduci);
    descrivi(txtArea, testi::nomeTxtArea, testi::descrizioneTxtArea);
    descrivi(Label2, testi::grazie);
    descrivi(Label1, testi::vieniATrovarci);
    descrivi(Lblsito, testi::nomeLblsito, testi::descrizioneLblsito);
    descrivi(Line1, testi::nomeLine1);
    descrivi(Shape1, testi::nomeShape1);
    descrivi(Image1, testi::nomeImage1, testi::descrizioneImage1);

    Image1->setPixmap(
        icone::maialino().pixmap(aspetto::rettangoloImage1.size(), devicePixelRatioF()));

    // Drawn shapes and the picture lie beneath every control, the tail over the picture and
    // the thanks over the picture's bottom rows; among the boxes and buttons, the one named
    // first lies on top.
    for (QWidget* const w :
         std::initializer_list<QWidget*>{Image1, Line1, Shape1, Lblsito, Label1, Label2, txtArea,
                                         cmdTraduci, Command1, Command2, List1, Command3, txtRis})
        w->raise();

    // Only the bare window turns the link blue: a move over any control stays with it.
    setMouseTracking(true);
    for (QWidget* const w :
         std::initializer_list<QWidget*>{txtRis, Command3, List1, Command2, Command1, cmdTraduci,
                                         txtArea, Label2, Label1, Lblsito, Image1})
        w->setAttribute(Qt::WA_NoMousePropagation);

    List1->hide();
    Shape1->hide();
    Line1->hide();

    setTabOrder(txtArea, cmdTraduci);
    setTabOrder(cmdTraduci, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, List1);
    setTabOrder(List1, Command3);
    setTabOrder(Command3, Lblsito);
    setTabOrder(Lblsito, Label1);
    setTabOrder(Label1, txtRis);
    setTabOrder(txtRis, Label2);
    txtArea->setFocus();

    connect(cmdTraduci, &QPushButton::clicked, this, &Form1::cmdTraduci_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(txtArea, &AreaTesto::carattereDigitato, this, &Form1::txtArea_KeyPress);
    connect(txtArea, &AreaTesto::decifraRichiesto, this, &Form1::txtArea_Decifra);
    connect(Lblsito, &EtichettaSito::puntatoreSopra, this, &Form1::Lblsito_MouseMove);
    connect(Lblsito, &EtichettaSito::cliccata, this, &Form1::Lblsito_Click);
}

Form1::~Form1() = default;

void Form1::trovaParole() {
    const QString testo = txtArea->testo();
    QString risultato;
    risultato.reserve(static_cast<qsizetype>(zirbolese::spazioStimato(testo.size())));
    ScritturaQString scrittura{risultato};

    // The box's text whole: a line break there (U+2029) ends a word as CR LF does, and the
    // result box reads it back as the same line break. Read line by line with CR LF between,
    // the text reached the engine in pieces of a line each, which took almost three times as
    // long (2.6 ms for a million characters of prose, now 0.9 ms).
    zirbolese::trovaParole<char16_t>(vista(testo), scrittura);
    txtRis->setPlainText(risultato);
}

void Form1::decifraParole() {
    const QString testo = txtArea->testo();
    QString risultato;
    // Decoding never lengthens a word, and keeps every other character, line breaks too.
    risultato.reserve(testo.size());
    ScritturaQString scrittura{risultato};
    zirbolese::Decifratore<char16_t> decifratore(dizionario.get());
    // The box's text whole, as for the translation.
    decifratore.decifra(vista(testo), scrittura);
    decifratore.chiudi(scrittura);
    txtRis->setPlainText(risultato);
}

void Form1::impostaApritore(Apritore nuovo) {
    apritore = std::move(nuovo);
}

void Form1::cmdTraduci_Click() {
    apriFumetto();
    trovaParole();
}

void Form1::txtArea_Decifra() {
    apriFumetto();
    decifraParole();
}

void Form1::apriFumetto() {
    txtRis->clear();
    Shape1->show();
    Line1->show();
}

void Form1::Command1_Click() {
    txtArea->clear();
    txtRis->clear();
    Shape1->hide();
    Line1->hide();
    caratteri = 0;
    righe = 0;
}

void Form1::Command2_Click() {
    // Ends the event loop at once: no further event of any control is handled.
    QCoreApplication::exit(0);
}

void Form1::Command3_Click() {
    if (List1->isHidden()) {
        List1->show();
        Command3->setText(testi::gioca);
        descrivi(Command3, testi::nomeGioca, testi::descrizioneGioca);
    } else {
        List1->hide();
        Command3->setText(testi::aiuto);
        descrivi(Command3, testi::nomeAiuto, testi::descrizioneAiuto);
    }
}

void Form1::txtArea_KeyPress(int codice) {
    if (zirbolese::guardia::contaTasto(caratteri, righe,
                                       codice == static_cast<int>(zirbolese::codicetasto::invio)))
        dialoghi::avvisa(this, testi::avvisoTroppoLunga, testi::titoloAvviso);
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    coloraSito(aspetto::sitoFuori, false);
    QWidget::mouseMoveEvent(event);
}

void Form1::Lblsito_MouseMove() {
    coloraSito(aspetto::sitoSotto, true);
}

void Form1::coloraSito(QRgb colore, bool grassetto) {
    QPalette p = Lblsito->palette();
    p.setColor(QPalette::WindowText, QColor(colore));
    Lblsito->setPalette(p);
    QFont f = Lblsito->font();
    f.setBold(grassetto);
    Lblsito->setFont(f);
}

void Form1::Lblsito_Click() {
    apritore({winId(), QStringLiteral("Open"), testi::indirizzoSito, QString(),
              QCoreApplication::applicationDirPath(), 1});
}
