#pragma once

#include <QBasicTimer>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <memory>

namespace pezzi {
class Inserimento;
}

class QAction;
class QMenu;

// The input box: a plain text box that reports every key stroke yielding a character code
// before the key takes effect, breaks the line on Ctrl+Enter too, and ignores pasted data
// without text. It holds long lines in pieces (pezzi.h), which only its own text() joins.
// Its context menu begins with its own command, decoding, which Ctrl+D in the box also gives,
// and names one redo key on every platform.
class AreaTesto : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit AreaTesto(QWidget* parent);
    ~AreaTesto() override;

    // Characters from which pasting them, or translating them into the result box, takes
    // long enough to be seen (about a fifth of a second on a common machine): the window then
    // shows the busy cursor, and pastes them a slice at a time.
    static constexpr qsizetype testoLungo = qsizetype{4} << 20;

    // The text as typed and pasted: the document's raw text, the pieces of each line joined.
    // A long paste still going in is finished first.
    QString testo();
    // The same text in parts that another thread can read and join, for a long paste still
    // going in is left to go on: the box's text before the paste's place, the pasted text from
    // `daIncollo` on (its line breaks as pasted: pezzi::righeComeNelBox), and the box's text
    // after the paste's place. A long paste into an empty box, as long as nothing else changed
    // the box, is the pasted text alone, and nothing is read from the document.
    struct Parti {
        QString prima;
        QString incollo;
        qsizetype daIncollo = 0;
        QString dopo;
        qsizetype size() const { return prima.size() + incollo.size() - daIncollo + dopo.size(); }
    };
    Parti parti();
    // Empties the box, and drops what is left of a long paste.
    void svuota();
    QAction* azioneDecifra() const { return decifra; }
    // The context menu for a point of the box, owned by the caller: decoding, a separator and
    // Qt's own items. The web page's menu is written from it.
    QMenu* creaMenu(const QPoint& posizione);

signals:
    // Emitted once per key stroke, and once per character that an input method commits.
    void carattereDigitato(int codice);
    // The decoding command, from the menu or from Ctrl+D (after its key stroke is reported).
    void decifraRichiesto();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    // A long paste goes in a slice at each turn of the event loop, so that the window draws
    // and can be closed meanwhile; it stays one undo step. Whatever the user does to the box
    // but a modifier alone and Ctrl+D, and whatever reads its text but parti(), finishes it
    // first, so nothing sees it half in.
    void incollaAPassi();
    void finisciIncolla();
    void chiudiIncolla();

    QAction* const decifra;
    std::unique_ptr<pezzi::Inserimento> inserimento;
    // The long paste that alone makes the box's text, as pasted; null when the box holds
    // anything else. Every change but the paste's own drops it.
    QString soloIncollato;
    bool incollando = false; // while the paste itself changes the document
    QTextCursor cursoreIncolla;
    QBasicTimer passoIncolla;
};
