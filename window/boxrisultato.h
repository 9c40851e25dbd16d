#pragma once

#include <QPlainTextEdit>

// The result box, in the pig's balloon: read-only, and holding the result's text beside its
// document. A copy of a selection, and the selection that X11 offers other programs, is made
// from that text, as the document would give it: for a result of millions of characters, the
// document took seconds and half a gigabyte more to give it.
class BoxRisultato : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit BoxRisultato(QWidget* parent);

    // The text that the document shows, line breaks as U+2029; a null string when unknown.
    void tieni(QString testo);

protected:
    QMimeData* createMimeDataFromSelection() const override;

private:
    QString testo;
};
