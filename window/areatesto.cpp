#include "areatesto.h"

#include "descrizione.h"
#include "pezzi.h"
#include "tastiqt.h"

#include <zirbolese/codicetasto.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimerEvent>

namespace {
// How long one slice of a long paste holds the event loop up.
constexpr int millisecondiPerPasso = 20;
const QKeySequence tastiDecifra(Qt::CTRL | Qt::Key_D);
// Redo's shortcut, the same on every platform. Qt's menu would name the platform theme's first
// binding: Ctrl+Y on Windows and offscreen, Ctrl+Shift+Z under X11, where Ctrl+Y does nothing.
// Ctrl+Shift+Z redoes in Qt's box under every keyboard scheme, and the web page takes the
// menu's shortcuts as its own.
const QKeySequence tastiRifai(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
} // namespace

AreaTesto::AreaTesto(QWidget* parent)
    : QPlainTextEdit(parent)
    , decifra(new QAction(descrizione::decifra, this)) {
    decifra->setObjectName(QStringLiteral("azioneDecifra"));
    // Shown beside the item only: the box itself handles Ctrl+D as a key stroke, so that the
    // length guard counts it like any other key.
    decifra->setShortcut(tastiDecifra);
    decifra->setShortcutContext(Qt::WidgetShortcut);
    decifra->setShortcutVisibleInContextMenu(true);
    decifra->setToolTip(descrizione::descrizioneDecifra);
    decifra->setStatusTip(descrizione::descrizioneDecifra);
    decifra->setWhatsThis(descrizione::descrizioneDecifra);
    connect(decifra, &QAction::triggered, this, &AreaTesto::decifraRichiesto);
    connect(document(), &QTextDocument::contentsChange, this, [this] {
        if (!incollando)
            soloIncollato = QString();
    });
}

AreaTesto::~AreaTesto() {
    if (inserimento)
        QGuiApplication::restoreOverrideCursor();
}

QMenu* AreaTesto::creaMenu(const QPoint& posizione) {
    QMenu* const menu = createStandardContextMenu(posizione);
    menu->setObjectName(QStringLiteral("menuTxtArea"));
    for (QAction* const azione : menu->actions()) {
        // Qt writes an item's shortcut into its text, after a tab.
        if (azione->objectName() == QLatin1String("edit-redo") && azione->text().contains(u'\t'))
            azione->setText(azione->text().section(u'\t', 0, 0) + u'\t' +
                            tastiRifai.toString(QKeySequence::NativeText));
    }
    QAction* const primaDiQt = menu->actions().value(0);
    menu->insertAction(primaDiQt, decifra);
    menu->insertSeparator(primaDiQt);
    return menu;
}

void AreaTesto::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* const menu = creaMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QString AreaTesto::testo() {
    finisciIncolla();
    return pezzi::testo(*document(), 0, document()->characterCount() - 1);
}

AreaTesto::Parti AreaTesto::parti() {
    if (!soloIncollato.isNull())
        return {QString(), soloIncollato, 0, QString()};
    const int fine = document()->characterCount() - 1;
    if (!inserimento)
        return {pezzi::testo(*document(), 0, fine), QString(), 0, QString()};
    const int qui = cursoreIncolla.position();
    return {pezzi::testo(*document(), 0, qui), inserimento->tutto(), inserimento->inseriti(),
            pezzi::testo(*document(), qui, fine)};
}

void AreaTesto::svuota() {
    if (inserimento) {
        passoIncolla.stop();
        cursoreIncolla = QTextCursor();
        inserimento.reset();
        QGuiApplication::restoreOverrideCursor();
    }
    clear();
}

namespace {
// Keys that leave a long paste going in: a modifier alone (the first key of Alt+F4, say), and
// Ctrl+D, whose decoding takes the text as it will be once the paste is in.
bool lasciaIncollare(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return event->keyCombination() == tastiDecifra[0];
    }
}

// The events through which the user changes the box, or reads from it.
bool daUtente(const QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        return !lasciaIncollare(static_cast<const QKeyEvent*>(event));
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}
} // namespace

bool AreaTesto::event(QEvent* event) {
    if (inserimento && daUtente(event))
        finisciIncolla();
    // An X server without a window manager hands keys to the window under the pointer, and
    // Qt to that window's focus widget, though the window is not active: the box the window
    // gives the focus at start then gets keys without ever getting the focus. Qt's text
    // control switches its caret on at each key, and only a focus-out switches it off again,
    // which a box that never had the focus never gets: the caret stayed drawn, solid, when
    // the focus went to a button or the warning. A key for the box makes its window the
    // active one, as it is wherever keys reach only the active window, so the box really gets
    // the focus, and then loses it.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod) &&
        !isActiveWindow())
        activateWindow();
    return QPlainTextEdit::event(event);
}

bool AreaTesto::viewportEvent(QEvent* event) {
    if (inserimento && daUtente(event))
        finisciIncolla();
    return QPlainTextEdit::viewportEvent(event);
}

void AreaTesto::timerEvent(QTimerEvent* event) {
    if (event->timerId() != passoIncolla.timerId()) {
        QPlainTextEdit::timerEvent(event);
        return;
    }
    incollaAPassi();
}

void AreaTesto::incollaAPassi() {
    incollando = true;
    cursoreIncolla.joinPreviousEditBlock();
    const bool finito = inserimento->avanza(cursoreIncolla, millisecondiPerPasso);
    cursoreIncolla.endEditBlock();
    incollando = false;
    if (finito)
        chiudiIncolla();
}

void AreaTesto::finisciIncolla() {
    if (!inserimento)
        return;
    incollando = true;
    cursoreIncolla.joinPreviousEditBlock();
    while (!inserimento->avanza(cursoreIncolla, millisecondiPerPasso)) {
    }
    cursoreIncolla.endEditBlock();
    incollando = false;
    chiudiIncolla();
}

void AreaTesto::chiudiIncolla() {
    passoIncolla.stop();
    inserimento.reset();
    setTextCursor(cursoreIncolla);
    cursoreIncolla = QTextCursor();
    QGuiApplication::restoreOverrideCursor();
    ensureCursorVisible();
}

void AreaTesto::keyPressEvent(QKeyEvent* event) {
    const int codice = tastiqt::codiceCarattere(event->key(), event->modifiers(), event->text());
    if (codice != tastiqt::nessunCodice)
        emit carattereDigitato(codice);
    if (event->keyCombination() == tastiDecifra[0]) {
        event->accept();
        emit decifraRichiesto();
        return;
    }
    // Shift+F10 opens the menu, as the Menu key does, at the caret.
    if (event->keyCombination() == QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)) {
        event->accept();
        const QPoint qui = cursorRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, qui, viewport()->mapToGlobal(qui),
                               event->modifiers());
        QCoreApplication::sendEvent(viewport(), &menu);
        return;
    }

    QTextCursor cursore = textCursor();
    if (pezzi::oltreLaRottura(cursore, event->key(), event->modifiers()))
        setTextCursor(cursore);
    if (codice == static_cast<int>(zirbolese::codicetasto::avanzamentoRiga) &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Qt's box ignores Ctrl+Enter; on the program's home desktop it breaks the line, as
        // Enter does.
        QKeyEvent invio(event->type(), event->key(), event->modifiers() & Qt::KeypadModifier,
                        event->text(), event->isAutoRepeat(), event->count());
        QPlainTextEdit::keyPressEvent(&invio);
        event->setAccepted(invio.isAccepted());
    } else {
        QPlainTextEdit::keyPressEvent(event);
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        pezzi::dopoUnaRiga(textCursor());
}

void AreaTesto::inputMethodEvent(QInputMethodEvent* event) {
    // Dead keys and compose sequences arrive here rather than as key presses.
    const QList<uint> caratteri = event->commitString().toUcs4();
    for (const uint c : caratteri)
        emit carattereDigitato(static_cast<int>(c));
    QPlainTextEdit::inputMethodEvent(event);
}

// Qt 6.4's text control crashes on a paste of an empty or non-text clipboard under X11, so
// such data never reaches it.
bool AreaTesto::canInsertFromMimeData(const QMimeData* source) const {
    return source && source->hasText() && QPlainTextEdit::canInsertFromMimeData(source);
}

void AreaTesto::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText())
        return;
    finisciIncolla();
    QString testo = source->text();
    QTextCursor cursore = textCursor();
    if (testo.size() < testoLungo) {
        pezzi::inserisci(cursore, testo);
        setTextCursor(cursore);
        ensureCursorVisible();
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    inserimento = std::make_unique<pezzi::Inserimento>(std::move(testo));
    cursoreIncolla = cursore;
    cursoreIncolla.beginEditBlock();
    cursoreIncolla.removeSelectedText();
    soloIncollato = document()->isEmpty() ? inserimento->tutto() : QString();
    // The document tells of a change when its edit block ends.
    incollando = true;
    const bool finito = inserimento->avanza(cursoreIncolla, millisecondiPerPasso);
    cursoreIncolla.endEditBlock();
    incollando = false;
    if (finito)
        chiudiIncolla();
    else
        passoIncolla.start(0, this);
}

QMimeData* AreaTesto::createMimeDataFromSelection() const {
    const QTextCursor cursore = textCursor();
    if (!pezzi::haPezzi(*document(), cursore.selectionStart(), cursore.selectionEnd()))
        return QPlainTextEdit::createMimeDataFromSelection();
    // As Qt gives a selection to the clipboard, but without the breaks between pieces.
    QString testo = pezzi::testo(*document(), cursore.selectionStart(), cursore.selectionEnd());
    testo.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    testo.replace(QChar::Nbsp, u' ');
    auto* const dati = new QMimeData;
    dati->setText(testo);
    return dati;
}
