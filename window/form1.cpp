#include "form1.h"

#include "areatesto.h"
#include "avvolgimento.h"
#include "boxrisultato.h"
#include "collegamento.h"
#include "descrizione.h"
#include "dialoghi.h"
#include "etichettasito.h"
#include "facce.h"
#include "forme.h"
#include "icone.h"
#include "pezzi.h"
#include "pulsante.h"
#include "tastiqt.h"
#include "tavolozza.h"

#include <zirbolese/codicetasto.h>
#include <zirbolese/condiviso.h>
#include <zirbolese/configurazione.h>
#include <zirbolese/decifratore.h>
#include <zirbolese/dizionario.h>
#include <zirbolese/guardia.h>
#include <zirbolese/traduttore.h>

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPromise>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QThreadPool>

#include <algorithm>
#include <mutex>
#include <string_view>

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
        w = new BoxRisultato(finestra);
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

// Shows or hides the help list. Qt's accessibility reports a row of a hidden list as visible,
// as long as the row would be in view; a hidden row it reports as not.
void mostraLista(QListWidget* lista, bool mostrata) {
    for (int i = 0; i < lista->count(); ++i)
        lista->setRowHidden(i, !mostrata);
    lista->setVisible(mostrata);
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
    if (riga.tipo == Tipo::lista)
        mostraLista(static_cast<QListWidget*>(w), riga.visibile);
    else if (!riga.visibile)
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

// The dictionary that the window's decodings share, the short ones on the GUI thread and the
// long ones on the pool's threads; a stopped job may still be asking while the next one starts.
struct DizionarioFinestra {
    zirbolese::DizionarioItaliano italiano;
    zirbolese::DizionarioCondiviso condiviso{italiano};
};

std::shared_ptr<zirbolese::Dizionario> dizionarioFinestra() {
    auto d = std::make_shared<DizionarioFinestra>();
    return {d, &d->condiviso};
}

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , txtRis(crea<BoxRisultato>(this, "txtRis"))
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
    , dizionario(dizionarioFinestra()) {
    setWindowTitle(descrizione::titolo);
    // Every control takes its colours and its face from here, none from the desktop's theme.
    setFont(facce::font(facce::Faccia::predefinito));
    QPalette sfondo = tavolozza::chiara();
    sfondo.setColor(QPalette::Window, QColor(descrizione::sfondo));
    setPalette(sfondo);
    setAutoFillBackground(true);
    // A form whose border cannot be dragged: of one size, which a window manager that offers
    // maximise anyway cannot change either.
    const QRect schermo = screen() ? screen()->availableGeometry() : QRect();
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, descrizione::areaClient, schermo));
    setFixedSize(descrizione::areaClient);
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

// How much of a long text a job handles between two looks at whether it was stopped: a
// millisecond or so of the engine's work, a few of building the result's document.
constexpr qsizetype unitaPerPezzo = qsizetype{1} << 20;
constexpr qsizetype unitaPerInserimento = qsizetype{1} << 18;
constexpr int righePerSguardo = 4096;

// Calls leggi on the text's parts in order, a piece of at most unitaPerPezzo at a time, the
// pasted part with its line breaks as the box holds them; stops, and returns false, when the
// job is stopped first.
template <typename Leggi>
bool aPezzi(const AreaTesto::Parti& parti, const QPromise<void>& promessa, Leggi&& leggi) {
    const auto scorri = [&](QStringView t, bool incollato) {
        while (!t.isEmpty()) {
            if (promessa.isCanceled())
                return false;
            qsizetype n = std::min(t.size(), unitaPerPezzo);
            if (n < t.size() && t[n - 1] == u'\r')
                ++n;
            if (incollato)
                leggi(QStringView(pezzi::righeComeNelBox(t.first(n))));
            else
                leggi(t.first(n));
            t = t.sliced(n);
        }
        return true;
    };
    return scorri(parti.prima, false) &&
           scorri(QStringView(parti.incollo).sliced(parti.daIncollo), true) &&
           scorri(parti.dopo, false);
}

// The box's text whole: a line break there (U+2029) ends a word as CR LF does, and the result
// box reads it back as the same line break. Not read line by line with CR LF between: a piece
// for each line costs the engine a call per line, which dominates on prose. A long text goes
// in larger pieces, as the engine keeps an open word from one piece to the next. False if the
// job was stopped.
bool traduzione(const AreaTesto::Parti& parti, QString& risultato,
                const QPromise<void>* promessa = nullptr) {
    risultato.reserve(static_cast<qsizetype>(zirbolese::spazioStimato(parti.size())));
    ScritturaQString scrittura{risultato};
    if (!promessa) {
        zirbolese::trovaParole<char16_t>(vista(parti.prima), scrittura);
        return true;
    }
    bool intero = false;
    zirbolese::trovaParoleAPezzi<char16_t>(
        [&](auto&& leggi) {
            intero = aPezzi(parti, *promessa, [&](QStringView pezzo) { leggi(vista(pezzo)); });
        },
        scrittura);
    return intero;
}

bool decifrazione(const AreaTesto::Parti& parti, zirbolese::Dizionario* dizionario,
                  QString& risultato, const QPromise<void>* promessa = nullptr) {
    // Decoding never lengthens a word, and keeps every other character, line breaks too.
    risultato.reserve(parti.size());
    ScritturaQString scrittura{risultato};
    zirbolese::Decifratore<char16_t> decifratore(dizionario);
    // The box's text whole, or in pieces, as for the translation.
    if (!promessa)
        decifratore.decifra(vista(parti.prima), scrittura);
    else if (!aPezzi(parti, *promessa,
                     [&](QStringView pezzo) { decifratore.decifra(vista(pezzo), scrittura); }))
        return false;
    decifratore.chiudi(scrittura);
    return true;
}

// The result box's document for a long result, with the layout that the box asks for, told of
// the text as it goes in, and each line's own layout object made here, which the box then only
// resets: most of a job's time. Null if the job was stopped meanwhile.
std::unique_ptr<QTextDocument> documentoPer(const QString& testo, const QFont& font,
                                            const QPromise<void>& promessa) {
    auto documento = std::make_unique<QTextDocument>();
    documento->setDefaultFont(font);
    documento->setDocumentLayout(new QPlainTextDocumentLayout(documento.get()));
    // As setPlainText puts a text in: no undo step.
    documento->setUndoRedoEnabled(false);
    QTextCursor cursore(documento.get());
    for (qsizetype fatto = 0; fatto < testo.size();) {
        if (promessa.isCanceled())
            return nullptr;
        qsizetype n = std::min(testo.size() - fatto, unitaPerInserimento);
        // Neither a CR LF nor a surrogate pair cut in two.
        if (fatto + n < testo.size() &&
            (testo[fatto + n - 1] == u'\r' || testo[fatto + n - 1].isHighSurrogate()))
            ++n;
        cursore.insertText(testo.sliced(fatto, n));
        fatto += n;
    }
    documento->setUndoRedoEnabled(true);
    int righe = 0;
    for (QTextBlock b = documento->firstBlock(); b.isValid(); b = b.next()) {
        if (++righe % righePerSguardo == 0 && promessa.isCanceled())
            return nullptr;
        b.layout();
    }
    return documento;
}

// Qt's pool hands a task to one of its threads under a lock of its own, a futex that
// ThreadSanitizer does not see, as Qt is built without it: every read of what a task took
// along would look raced with its writing. A task is therefore made and started under this
// mutex, and takes it first thing, which shows ThreadSanitizer the same order.
std::mutex passaggio;

template <typename Avvia> decltype(auto) passaAParte(Avvia&& avvia) {
    const std::lock_guard blocco(passaggio);
    return avvia();
}

void preso() {
    const std::lock_guard blocco(passaggio);
}

// Lets go of a share on a thread of the pool, where whatever it keeps alive is deleted if it
// was the last.
template <typename T> void lasciaAParte(std::shared_ptr<T> quota) {
    passaAParte([&] {
        QThreadPool::globalInstance()->start([quota = std::move(quota)]() mutable {
            preso();
            quota.reset();
        });
    });
}

// Deletes a document on a thread of the pool: a long result's takes a tenth of a second. It
// belongs to no thread by then, so any thread may delete it.
void scartaAParte(std::unique_ptr<QTextDocument> documento) {
    documento->setParent(nullptr);
    documento->moveToThread(nullptr);
    lasciaAParte(std::shared_ptr<QTextDocument>(std::move(documento)));
}

// What a job makes: set by the job as it ends, read by the GUI thread once the watcher says
// so. The mutex makes that order one that ThreadSanitizer sees, which Qt's own locks are not.
struct Esito {
    std::mutex mutex;
    std::unique_ptr<QTextDocument> documento; // belonging to no thread
    QString testo;                            // the document's text
    bool parolaEnorme = false;
};

// A long text's job: the result, then its document, unless the job is stopped first.
void lavora(Esito& esito, const AreaTesto::Parti& parti, bool decifrare, const QFont& font,
            zirbolese::Dizionario* dizionario, const QPromise<void>& promessa) {
    QString risultato;
    if (!(decifrare ? decifrazione(parti, dizionario, risultato, &promessa)
                    : traduzione(parti, risultato, &promessa)))
        return;
    std::unique_ptr<QTextDocument> documento = documentoPer(risultato, font, promessa);
    if (!documento)
        return;
    const bool enorme = avvolgimento::haParolaEnorme(risultato);
    // The GUI thread takes it from no thread's hands.
    documento->moveToThread(nullptr);
    const std::lock_guard blocco(esito.mutex);
    esito.parolaEnorme = enorme;
    esito.testo = std::move(risultato);
    esito.documento = std::move(documento);
}

} // namespace

// A long text's job, on a thread of Qt's pool: the engine's result, and the result box's
// document built from it. The job owns what it reads and what it makes, and the window keeps
// only the watcher that tells it, on the GUI thread, that the job is done. A stopped job's
// watcher goes with it, so a late result never lands, nor touches the next job; the job looks
// at whether it was stopped between pieces and blocks, and ends within milliseconds.
// Qt's pool, a promise and its watcher rather than a thread of our own: the watcher's signal
// is the delivery, on the GUI thread, the promise is the stop, and the program waits for the
// pool's threads before the application goes, so a job dropped at exit ends before anything
// that it uses does. QtConcurrent::run would make the same promise, in a task of its own
// that reads what the job takes along before the job can show ThreadSanitizer its order.
struct Form1::Lavoro {
    std::shared_ptr<Esito> esito = std::make_shared<Esito>();
    QFutureWatcher<void> osservatore;
};

void Form1::trovaParole() {
    scriviRisultato(false);
}

void Form1::decifraParole() {
    scriviRisultato(true);
}

void Form1::scriviRisultato(bool decifrare) {
    ferma();
    const descrizione::Didascalia& cosa =
        decifrare ? descrizione::decifrata : descrizione::tradotta;
    descrivi(txtRis, cosa.nome, cosa.descrizione);
    AreaTesto::Parti parti = txtArea->parti();
    fumettoDecifrato = decifrare;
    // A text that short is never pasted in slices: the box holds it whole.
    testoDecifrato =
        decifrare && parti.incollo.isNull() && parti.prima.size() <= collegamento::lunghezzaMassima
            ? parti.prima
            : QString();
    if (parti.size() < AreaTesto::testoLungo && parti.incollo.isNull()) {
        QString risultato;
        if (decifrare)
            decifrazione(parti, dizionario.get(), risultato);
        else
            traduzione(parti, risultato);
        txtRis->setPlainText(risultato);
        txtRis->tieni(std::move(risultato));
        return;
    }
    // Over about a fifth of a second: the busy cursor, and the window keeps drawing and can
    // be closed meanwhile.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    lavoro = std::make_unique<Lavoro>();
    connect(&lavoro->osservatore, &QFutureWatcherBase::finished, this, &Form1::consegna);
    auto promessa = std::make_shared<QPromise<void>>();
    lavoro->osservatore.setFuture(promessa->future());
    promessa->start();
    passaAParte([&] {
        QThreadPool::globalInstance()->start([promessa, esito = lavoro->esito,
                                              parti = std::move(parti), decifrare,
                                              font = txtRis->font(), dizionario = dizionario] {
            preso();
            lavora(*esito, parti, decifrare, font, dizionario.get(), *promessa);
            promessa->finish();
        });
    });
}

void Form1::consegna() {
    if (!lavoro)
        return;
    const std::unique_ptr<Lavoro> fatto = std::move(lavoro);
    QGuiApplication::restoreOverrideCursor();
    Esito& esito = *fatto->esito;
    const std::lock_guard blocco(esito.mutex);
    std::unique_ptr<QTextDocument> documento = std::move(esito.documento);
    if (!documento)
        return;
    documento->moveToThread(thread());

    // The result in one assignment, as for a short text.
    txtRis->setWordWrapMode(esito.parolaEnorme ? QTextOption::WrapAnywhere
                                               : QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The box's first document is its own, and goes with the assignment; a later one is ours.
    std::unique_ptr<QTextDocument> prima(txtRis->document()->parent() == txtRis ? txtRis->document()
                                                                                : nullptr);
    documento->setParent(txtRis);
    txtRis->setDocument(documento.release());
    txtRis->tieni(std::move(esito.testo));
    avvolgimento::proteggi(txtRis);
}

void Form1::ferma() {
    if (!lavoro)
        return;
    lavoro->osservatore.disconnect(this);
    lavoro->osservatore.cancel();
    // What the job made goes on a thread of the pool: with the job itself if it still runs,
    // or there, a long result's document included.
    lasciaAParte(std::move(lavoro->esito));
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
    txtRis->tieni(QString());
    if (vecchio->parent() != txtRis) {
        txtRis->clear();
        return;
    }
    // A long result's document: an empty one takes its place, and it is deleted on a thread of
    // the pool, out of the way of the command.
    auto* const vuoto = new QTextDocument(txtRis);
    vuoto->setDocumentLayout(new QPlainTextDocumentLayout(vuoto));
    vuoto->setDefaultFont(txtRis->font());
    txtRis->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txtRis->setDocument(vuoto);
    avvolgimento::proteggi(txtRis);
    scartaAParte(std::unique_ptr<QTextDocument>(vecchio));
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
    descrivi(txtRis, descrizione::tradotta.nome, descrizione::tradotta.descrizione);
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
        mostraLista(List1, true);
        Command3->setText(descrizione::gioca.testo);
        descrivi(Command3, descrizione::gioca.nome, descrizione::gioca.descrizione);
    } else {
        mostraLista(List1, false);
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
