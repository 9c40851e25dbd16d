#include "boxrisultato.h"

#include "areatesto.h"

#include <QGuiApplication>
#include <QMimeData>
#include <QTextCursor>

#include <algorithm>

BoxRisultato::BoxRisultato(QWidget* parent)
    : QPlainTextEdit(parent) {}

void BoxRisultato::tieni(QString nuovo) {
    testo = std::move(nuovo);
}

QMimeData* BoxRisultato::createMimeDataFromSelection() const {
    const QTextCursor cursore = textCursor();
    // Each character of the text is one position of the document, each line break too.
    if (testo.isNull() || testo.size() != document()->characterCount() - 1)
        return QPlainTextEdit::createMimeDataFromSelection();
    const qsizetype da = cursore.selectionStart();
    const qsizetype quanti = cursore.selectionEnd() - da;
    const bool lungo = quanti >= AreaTesto::testoLungo;
    if (lungo)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // As the document gives a selection: line breaks as LF, no-break spaces as spaces; in one
    // pass, as the text may be of millions of characters.
    QString scelto(quanti, Qt::Uninitialized);
    const QChar* const origine = testo.constData() + da;
    std::transform(origine, origine + quanti, scelto.data(), [](QChar c) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            return QChar(u'\n');
        return c == QChar::Nbsp ? QChar(u' ') : c;
    });
    auto* const dati = new QMimeData;
    dati->setText(scelto);
    if (lungo)
        QGuiApplication::restoreOverrideCursor();
    return dati;
}
