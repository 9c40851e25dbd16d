/*
 * Adds to a text box's context menu an item that copies a link carrying the message in its
 * fragment. The menu is built anew at each request; choosing the item fetches the message, has
 * crea encode it, and falls back to the plain text when crea gives a null string. Either way a
 * label over the box then tells which of the two went to the clipboard.
 */
#include "collegamento.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>
#include <QUrl>

namespace collegamento {

namespace {
const QString copiaLink = QStringLiteral("Copia link");
const QString linkCopiato = QStringLiteral("Link copiato");
const QString troppoLungo =
    QStringLiteral("Messaggio troppo lungo per un link: copiato come testo");
// How long the line stays, as the page's.
constexpr int confermaMs = 2500;

// The line at the foot of the box, in the window itself: a tooltip would go at the first event
// after the menu closes.
void conferma(QPlainTextEdit* box, const QString& testo) {
    // One label serves the window, found again by its object name, so a second copy reuses it.
    // Starting its timer again restarts the count: a copy made 2 seconds after another still shows
    // for the full 2.5.
    QWidget* const finestra = box->window();
    auto* riga = finestra->findChild<QLabel*>(QStringLiteral("conferma"));
    if (!riga) {
        riga = new QLabel(finestra);
        riga->setObjectName(QStringLiteral("conferma"));
        riga->setTextFormat(Qt::PlainText);
        riga->setFrameShape(QFrame::Box);
        riga->setMargin(4);
        riga->setBackgroundRole(QPalette::ToolTipBase);
        riga->setForegroundRole(QPalette::ToolTipText);
        riga->setAutoFillBackground(true);
        riga->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* const timer = new QTimer(riga);
        timer->setObjectName(QStringLiteral("timerConferma"));
        timer->setSingleShot(true);
        timer->setInterval(confermaMs);
        QObject::connect(timer, &QTimer::timeout, riga, &QWidget::hide);
    }
    riga->setText(testo);
    // The size must follow the new text before the label is centred by its width. The box's
    // geometry is in its parent's coordinates, which fit the label only if that parent is the
    // window.
    riga->adjustSize();
    const QRect r = box->geometry();
    riga->move(r.center().x() - riga->width() / 2, r.bottom() - riga->height() - 4);
    riga->show();
    riga->raise();
    riga->findChild<QTimer*>(QStringLiteral("timerConferma"))->start();
}
} // namespace

QString crea(const QString& indirizzo, const QString& messaggio) {
    QString testo = messaggio;
    testo.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    // A lone surrogate travels as U+FFFD, as the page sends it (Qt's UTF-8 would make it "?").
    for (qsizetype i = 0; i < testo.size(); ++i) {
        // A valid pair is stepped over whole, or its low half would be taken for a lone one at the
        // next turn.
        if (testo[i].isHighSurrogate() && i + 1 < testo.size() && testo[i + 1].isLowSurrogate())
            ++i;
        else if (testo[i].isSurrogate())
            testo[i] = QChar::ReplacementCharacter;
    }
    // Beside letters, digits and "-._~", encodeURIComponent leaves these as they are.
    const QByteArray codificato = QUrl::toPercentEncoding(testo, "!*'()");
    QString link = indirizzo + QStringLiteral("#messaggio=") + QString::fromLatin1(codificato);
    // The limit is on the encoded link, address included: "è" alone counts six characters there,
    // %C3%A8.
    if (link.size() > lunghezzaMassima)
        return {};
    return link;
}

void aggiungiCopiaLink(QPlainTextEdit* box, const QString& indirizzo,
                       std::function<QString()> messaggio) {
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    // The connection lasts as long as the box, so whatever the message function refers to must
    // last as long too.
    QObject::connect(box, &QWidget::customContextMenuRequested, box,
                     [box, indirizzo, messaggio = std::move(messaggio)](const QPoint& punto) {
                         QMenu* const menu = box->createStandardContextMenu(punto);
                         menu->setObjectName(QStringLiteral("menuTxtRis"));
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         menu->addSeparator();
                         QAction* const copia = menu->addAction(copiaLink);
                         copia->setObjectName(QStringLiteral("copia-link"));
                         copia->setEnabled(!box->document()->isEmpty());
                         const QPoint dove = box->viewport()->mapToGlobal(punto);
                         // Captured by copy, and the message is asked for only when the item is
                         // chosen, not when the menu opens.
                         QObject::connect(copia, &QAction::triggered, box, [=] {
                             const QString testo = messaggio();
                             const QString link = crea(indirizzo, testo);
                             QGuiApplication::clipboard()->setText(link.isNull() ? testo : link);
                             conferma(box, link.isNull() ? troppoLungo : linkCopiato);
                         });
                         // Returns at once, so the menu lives on the heap and deletes itself on
                         // closing.
                         menu->popup(dove);
                     });
}

} // namespace collegamento
