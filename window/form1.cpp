#include "form1.h"

#include "areatesto.h"
#include "avvolgimento.h"
#include "collegamento.h"
#include "descrizione.h"
#include "dialoghi.h"
#include "etichettasito.h"
#include "facce.h"
#include "forme.h"
#include "icone.h"
#include "pulsante.h"
#include "tastiqt.h"
#include "tavolozza.h"

#include <zirbolese/codicetasto.h>
#include <zirbolese/configurazione.h>
#include <zirbolese/decifratore.h>
#include <zirbolese/dizionario.h>
#include <zirbolese/guardia.h>
#include <zirbolese/traduttore.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <atomic>
#include <string_view>
#include <thread>

namespace {

using descrizione::Controllo;
using descrizione::Tipo;

// A control of the kind that its row names, in its place; the rest of its row is applied by
// prepara, once the window has its own colours and face.
QWidget* costruisci(const Controllo& riga, QWidget* finestra) {
    QWidget* w = nullptr;
    switch (riga.tipo) {
    case Tipo::areaTesto:
        w = new AreaTesto(finestra);
        break;
    case Tipo::box:
        w = new QPlainTextEdit(finestra);
        break;
    case Tipo::pulsante:
        w = new PulsanteColorato(riga.testo, riga.sfondo.value_or(descrizione::sfondo), finestra);
        break;
    case Tipo::lista:
        w = new QListWidget(finestra);
        break;
    case Tipo::etichetta:
    case Tipo::figura: {
        auto* const label = new QLabel(riga.testo, finestra);
        label->setTextFormat(Qt::PlainText);
        w = label;
        break;
    }
    case Tipo::sito:
        w = new EtichettaSito(riga.testo, finestra);
        break;
    // The shapes place themselves: a line by its two ends, the outline by its rectangle.
    case Tipo::linea:
        w = new Linea(riga.linea, finestra);
        break;
    case Tipo::riquadro:
        w = new Riquadro(riga.rettangolo, riga.raggio, finestra);
        break;
    }
    w->setObjectName(QLatin1String(riga.nome.data(), static_cast<qsizetype>(riga.nome.size())));
    if (riga.tipo != Tipo::linea)
        w->setGeometry(riga.rettangolo);
    return w;
}

template <typename W> W* crea(QWidget* finestra, std::string_view nome) {
    return static_cast<W*>(costruisci(descrizione::riga(nome), finestra));
}

// What a screen reader says of a control.
void descrivi(QWidget* controllo, const QString& nome, const QString& descrizione) {
    controllo->setAccessibleName(nome);
    controllo->setAccessibleDescription(descrizione);
}

// Both text boxes: their face and colours, and lines that wrap at the right edge instead of
// scrolling.
void preparaBox(QPlainTextEdit* box, const Controllo& riga) {
    QPalette p = box->palette();
    p.setColor(QPalette::Text, QColor(*riga.colore));
    p.setColor(QPalette::Base, QColor(*riga.sfondo));
    tavolozza::selezioneSoloColFuoco(p);
    box->setPalette(p);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    avvolgimento::proteggi(box);
    box->setTabChangesFocus(true);
}

// The rest of a control's row: its face, colours, what a screen reader says of it and whether
// it is shown.
void prepara(QWidget* w, const Controllo& riga) {
    if (riga.faccia)
        w->setFont(facce::font(*riga.faccia));
    switch (riga.tipo) {
    case Tipo::areaTesto:
        preparaBox(static_cast<QPlainTextEdit*>(w), riga);
        break;
    case Tipo::box: {
        auto* const box = static_cast<QPlainTextEdit*>(w);
        preparaBox(box, riga);
        box->setReadOnly(true);
        // Read-only, but its text can still be selected and copied, to pass the translation on.
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        box->setFrameShape(QFrame::NoFrame);
        break;
    }
    case Tipo::lista: {
        auto* const lista = static_cast<QListWidget*>(w);
        lista->addItems(riga.righe);
        QPalette p = lista->palette();
        p.setColor(QPalette::Text, QColor(*riga.colore));
        lista->setPalette(p);
        lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        break;
    }
    case Tipo::etichetta:
        static_cast<QLabel*>(w)->setAlignment(riga.allineamento);
        break;
    case Tipo::figura:
        static_cast<QLabel*>(w)->setPixmap(
            icone::maialino(riga.rettangolo.size(), w->devicePixelRatioF()));
        break;
    case Tipo::pulsante:
    case Tipo::sito:
    case Tipo::linea:
    case Tipo::riquadro:
        break;
    }
    descrivi(w, riga.nomeAccessibile, riga.descrizioneAccessibile);
    // Only the bare window turns the link blue: a move over any control stays with it. The
    // drawn shapes take no mouse input, so the pointer over them is over the window.
    if (riga.tipo != Tipo::linea && riga.tipo != Tipo::riquadro)
        w->setAttribute(Qt::WA_NoMousePropagation);
    if (!riga.visibile)
        w->hide();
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
    , txtRis(crea<QPlainTextEdit>(this, "txtRis"))
    , Command3(crea<PulsanteColorato>(this, "Command3"))
    , List1(crea<QListWidget>(this, "List1"))
    , Command2(crea<PulsanteColorato>(this, "Command2"))
    , Command1(crea<PulsanteColorato>(this, "Command1"))
    , cmdTraduci(crea<PulsanteColorato>(this, "cmdTraduci"))
    , txtArea(crea<AreaTesto>(this, "txtArea"))
    , Label2(crea<QLabel>(this, "Label2"))
    , Label1(crea<QLabel>(this, "Label1"))
    , Lblsito(crea<EtichettaSito>(this, "Lblsito"))
    , Line1(crea<Linea>(this, "Line1"))
    , Shape1(crea<Riquadro>(this, "Shape1"))
    , Image1(crea<QLabel>(this, "Image1"))
    , dizionario(std::make_unique<zirbolese::DizionarioItaliano>()) {
    setWindowTitle(descrizione::titolo);
    // Every control takes its colours and its face from here, none from the desktop's theme.
    setFont(facce::font(facce::Faccia::predefinito));
    QPalette sfondo = tavolozza::chiara();
    sfondo.setColor(QPalette::Window, QColor(descrizione::sfondo));
    setPalette(sfondo);
    setAutoFillBackground(true);
    // Without a layout nothing moves when the frame is resized, as the window was drawn.
    const QRect schermo = screen() ? screen()->availableGeometry() : QRect();
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, descrizione::areaClient, schermo));
    setMouseTracking(true);

    // The rows run from the top of the stack down; raise() puts a control on top of the rest.
    for (auto riga = descrizione::controlli.rbegin(); riga != descrizione::controlli.rend();
         ++riga) {
        QWidget* const w = controllo(riga->nome);
        prepara(w, *riga);
        w->raise();
    }
    QWidget* precedente = nullptr;
    for (int posto = 1;; ++posto) {
        const auto riga = std::find_if(descrizione::controlli.begin(), descrizione::controlli.end(),
                                       [posto](const Controllo& r) { return r.fuoco == posto; });
        if (riga == descrizione::controlli.end())
            break;
        QWidget* const w = controllo(riga->nome);
        if (precedente)
            setTabOrder(precedente, w);
        precedente = w;
    }
    txtArea->setFocus();

    connect(cmdTraduci, &QPushButton::clicked, this, &Form1::cmdTraduci_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(txtArea, &AreaTesto::carattereDigitato, this, &Form1::txtArea_KeyPress);
    connect(txtArea, &AreaTesto::decifraRichiesto, this, &Form1::txtArea_Decifra);
    connect(Lblsito, &EtichettaSito::puntatoreSopra, this, &Form1::Lblsito_MouseMove);
    connect(Lblsito, &EtichettaSito::cliccata, this, &Form1::Lblsito_Click);
    collegamento::aggiungiCopiaLink(txtRis, QStringLiteral(ZIRBOLESE_INDIRIZZO_GIOCO),
                                    [this] { return messaggio(); });
}

QString Form1::messaggio() {
    if (!fumettoDecifrato)
        return txtRis->document()->toRawText();
    // A text too long for a link was not kept: it is read again from the box.
    return testoDecifrato.isNull() ? txtArea->testo() : testoDecifrato;
}

QWidget* Form1::controllo(std::string_view nome) const {
    return findChild<QWidget*>(QLatin1String(nome.data(), static_cast<qsizetype>(nome.size())),
                               Qt::FindDirectChildrenOnly);
}

Form1::~Form1() {
    // A translation still running is dropped: the window goes at once, its work with it.
    ferma();
}

namespace {

QString traduzione(const QString& testo) {
    QString risultato;
    risultato.reserve(static_cast<qsizetype>(zirbolese::spazioStimato(testo.size())));
    ScritturaQString scrittura{risultato};
    // The box's text whole: a line break there (U+2029) ends a word as CR LF does, and the
    // result box reads it back as the same line break. Read line by line with CR LF between,
    // the text reached the engine in pieces of a line each, which took almost three times as
    // long (2.6 ms for a million characters of prose, now 0.9 ms).
    zirbolese::trovaParole<char16_t>(vista(testo), scrittura);
    return risultato;
}

QString decifrazione(const QString& testo, zirbolese::Dizionario* dizionario) {
    QString risultato;
    // Decoding never lengthens a word, and keeps every other character, line breaks too.
    risultato.reserve(testo.size());
    ScritturaQString scrittura{risultato};
    zirbolese::Decifratore<char16_t> decifratore(dizionario);
    // The box's text whole, as for the translation.
    decifratore.decifra(vista(testo), scrittura);
    decifratore.chiudi(scrittura);
    return risultato;
}

} // namespace

// A translation of a long text, made on a thread of its own: the engine's result, and the
// result box's document built from it, which is most of the time.
struct Form1::Lavoro {
    std::thread filo;
    std::atomic<bool> fermato = false;
    std::unique_ptr<QTextDocument> documento; // set by the thread, before it says it is done
    bool parolaEnorme = false;
};

void Form1::trovaParole() {
    scriviRisultato(false);
}

void Form1::decifraParole() {
    scriviRisultato(true);
}

void Form1::scriviRisultato(bool decifrare) {
    ferma();
    const QString testo = txtArea->testo();
    fumettoDecifrato = decifrare;
    testoDecifrato =
        decifrare && testo.size() <= collegamento::lunghezzaMassima ? testo : QString();
    if (testo.size() < AreaTesto::testoLungo) {
        txtRis->setPlainText(decifrare ? decifrazione(testo, dizionario.get()) : traduzione(testo));
        return;
    }
    // Over about a fifth of a second: the busy cursor, and the window keeps drawing and can
    // be closed meanwhile.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    lavoro = std::make_unique<Lavoro>();
    Lavoro* const l = lavoro.get();
    l->filo = std::thread([this, l, testo, decifrare, font = txtRis->font(),
                           dizionario = dizionario.get(), gui = thread()] {
        const QString risultato = decifrare ? decifrazione(testo, dizionario) : traduzione(testo);
        if (l->fermato)
            return;
        auto documento = std::make_unique<QTextDocument>();
        documento->setDefaultFont(font);
        documento->setPlainText(risultato);
        // The layout that the result box asks for, told of the whole text here; and each
        // line's own layout object made here, which the box then only resets.
        documento->setDocumentLayout(new QPlainTextDocumentLayout(documento.get()));
        for (QTextBlock b = documento->firstBlock(); b.isValid(); b = b.next())
            b.layout();
        l->parolaEnorme = avvolgimento::haParolaEnorme(risultato);
        documento->moveToThread(gui);
        l->documento = std::move(documento);
        QMetaObject::invokeMethod(this, &Form1::consegna, Qt::QueuedConnection);
    });
}

void Form1::consegna() {
    if (!lavoro || !lavoro->documento)
        return;
    lavoro->filo.join();
    std::unique_ptr<QTextDocument> documento = std::move(lavoro->documento);
    const bool enorme = lavoro->parolaEnorme;
    lavoro.reset();
    QGuiApplication::restoreOverrideCursor();

    // The result in one assignment, as for a short text.
    txtRis->setWordWrapMode(enorme ? QTextOption::WrapAnywhere
                                   : QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The box's first document is its own, and goes with the assignment; a later one is ours.
    std::unique_ptr<QTextDocument> prima(txtRis->document()->parent() == txtRis ? txtRis->document()
                                                                                : nullptr);
    documento->setParent(txtRis);
    txtRis->setDocument(documento.release());
    avvolgimento::proteggi(txtRis);
}

void Form1::ferma() {
    if (!lavoro)
        return;
    lavoro->fermato = true;
    lavoro->filo.join();
    lavoro.reset();
    QGuiApplication::restoreOverrideCursor();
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

void Form1::svuotaRisultato() {
    QTextDocument* const vecchio = txtRis->document();
    if (vecchio->parent() != txtRis) {
        txtRis->clear();
        return;
    }
    // A long result's document: an empty one takes its place, and it goes on a later turn of
    // the event loop, out of the way of the command (80 ms for 50 MB).
    auto* const vuoto = new QTextDocument(txtRis);
    vuoto->setDocumentLayout(new QPlainTextDocumentLayout(vuoto));
    vuoto->setDefaultFont(txtRis->font());
    txtRis->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtRis->setDocument(vuoto);
    avvolgimento::proteggi(txtRis);
    vecchio->deleteLater();
}

void Form1::apriFumetto() {
    svuotaRisultato();
    Shape1->show();
    Line1->show();
}

void Form1::Command1_Click() {
    ferma();
    txtArea->svuota();
    svuotaRisultato();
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
        Command3->setText(descrizione::gioca.testo);
        descrivi(Command3, descrizione::gioca.nome, descrizione::gioca.descrizione);
    } else {
        List1->hide();
        Command3->setText(descrizione::aiuto.testo);
        descrivi(Command3, descrizione::aiuto.nome, descrizione::aiuto.descrizione);
    }
}

void Form1::txtArea_KeyPress(int codice) {
    if (zirbolese::guardia::contaTasto(caratteri, righe,
                                       codice == static_cast<int>(zirbolese::codicetasto::invio)))
        dialoghi::avvisa(this, descrizione::avvisoTroppoLunga, descrizione::titoloAvviso);
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    coloraSito(descrizione::sitoFuori, false);
    QWidget::mouseMoveEvent(event);
}

void Form1::Lblsito_MouseMove() {
    coloraSito(descrizione::sitoSotto, true);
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
    apritore({winId(), QStringLiteral("Open"), descrizione::indirizzoSito, QString(),
              QCoreApplication::applicationDirPath(), 1});
}
