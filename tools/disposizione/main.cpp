// The window as the web page draws it, as JSON: every control of a real Form1 with its place,
// size, texts, colours, face (and the file of the face), accessible name and description,
// whether it is shown at start, the stacking and the focus order; the input box's menu.
// Run on the offscreen platform.
//   zirbolese-disposizione FILE             writes it, with this build's site address
//   zirbolese-disposizione --dati FILE      writes it as web/form1.json keeps it in the tree:
//                                           the site address as the placeholder @indirizzoSito@
//   zirbolese-disposizione --confronta FILE compares FILE with that, and names each difference
// The page is made from web/form1.json; the comparison, a test, keeps it the window's own.
#include "applicazione.h"
#include "areatesto.h"
#include "descrizione.h"
#include "dialoghi.h"
#include "facce.h"
#include "form1.h"

#include <zirbolese/codicetasto.h>

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdio>
#include <memory>
#include <utility>

namespace {

QString colore(const QColor& c) {
    return c.name(QColor::HexRgb);
}

QString colore(QRgb c) {
    return colore(QColor(c));
}

// In the tree's copy the site address, a build setting, is this.
const QString segnaposto = QStringLiteral("@indirizzoSito@");

QJsonObject font(const QFont& f) {
    return {
        {QStringLiteral("famiglia"), QFontInfo(f).family()},
        {QStringLiteral("richiesta"), f.family()},
        {QStringLiteral("punti"), f.pointSizeF()},
        {QStringLiteral("grassetto"), f.bold()},
        // Kerning and ligatures: the site link has neither.
        {QStringLiteral("crenatura"), f.kerning() && !(f.styleStrategy() & QFont::PreferNoShaping)},
        // The face's file under resources/fonts, which the page ships a subset of.
        {QStringLiteral("file"), facce::file(f)}};
}

QJsonObject font(const QWidget* w) {
    return font(w->font());
}

QString allineamento(Qt::Alignment a) {
    if (a & Qt::AlignRight)
        return QStringLiteral("right");
    if (a & Qt::AlignHCenter)
        return QStringLiteral("center");
    return QStringLiteral("left");
}

// A raised button's edge, from its outside in: light top left, shadow and dark bottom right.
QJsonObject bordo(const QPalette& p) {
    return {{QStringLiteral("luce"), colore(p.color(QPalette::Light))},
            {QStringLiteral("mezzaLuce"), colore(p.color(QPalette::Midlight))},
            {QStringLiteral("scuro"), colore(p.color(QPalette::Dark))},
            {QStringLiteral("ombra"), colore(p.color(QPalette::Shadow))}};
}

QJsonObject descrivi(const QWidget* w) {
    const QRect r = w->geometry();
    const QPalette p = w->palette();
    QJsonObject c{{QStringLiteral("nome"), w->objectName()},
                  {QStringLiteral("x"), r.x()},
                  {QStringLiteral("y"), r.y()},
                  {QStringLiteral("larghezza"), r.width()},
                  {QStringLiteral("altezza"), r.height()},
                  {QStringLiteral("visibile"), !w->isHidden()},
                  {QStringLiteral("nomeAccessibile"), w->accessibleName()},
                  {QStringLiteral("descrizione"), w->accessibleDescription()},
                  {QStringLiteral("font"), font(w)}};
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(w)) {
        c.insert(QStringLiteral("tipo"), QStringLiteral("box"));
        c.insert(QStringLiteral("solaLettura"), box->isReadOnly());
        c.insert(QStringLiteral("bordo"),
                 box->frameShape() != QFrame::NoFrame ? colore(p.color(QPalette::Mid)) : QString());
        c.insert(QStringLiteral("colore"), colore(p.color(QPalette::Text)));
        c.insert(QStringLiteral("sfondo"), colore(p.color(QPalette::Base)));
        c.insert(QStringLiteral("testo"), box->toPlainText());
    } else if (const auto* pulsante = qobject_cast<const QPushButton*>(w)) {
        c.insert(QStringLiteral("tipo"), QStringLiteral("pulsante"));
        c.insert(QStringLiteral("testo"), pulsante->text());
        c.insert(QStringLiteral("colore"), colore(p.color(QPalette::ButtonText)));
        c.insert(QStringLiteral("faccia"), colore(p.color(QPalette::Button)));
        c.insert(QStringLiteral("bordo"), bordo(p));
    } else if (const auto* lista = qobject_cast<const QListWidget*>(w)) {
        c.insert(QStringLiteral("tipo"), QStringLiteral("lista"));
        QJsonArray righe;
        for (int i = 0; i < lista->count(); ++i)
            righe.append(lista->item(i)->text());
        c.insert(QStringLiteral("righe"), righe);
        c.insert(QStringLiteral("colore"), colore(p.color(QPalette::Text)));
        c.insert(QStringLiteral("sfondo"), colore(p.color(QPalette::Base)));
        c.insert(QStringLiteral("bordo"), colore(p.color(QPalette::Mid)));
        c.insert(QStringLiteral("selezione"), colore(p.color(QPalette::Highlight)));
        c.insert(QStringLiteral("coloreSelezione"), colore(p.color(QPalette::HighlightedText)));
    } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
        const bool figura = !label->pixmap().isNull();
        c.insert(QStringLiteral("tipo"),
                 figura ? QStringLiteral("figura") : QStringLiteral("etichetta"));
        c.insert(QStringLiteral("testo"), label->text());
        c.insert(QStringLiteral("colore"), colore(p.color(QPalette::WindowText)));
        c.insert(QStringLiteral("allineamento"), allineamento(label->alignment()));
    } else {
        // The balloon's outline and its tail: drawn shapes in the window's text colour.
        c.insert(QStringLiteral("tipo"), QStringLiteral("forma"));
        c.insert(QStringLiteral("colore"), colore(p.color(QPalette::WindowText)));
    }
    return c;
}

// The length guard's warning as the window shows it: its texts, colours and face, and its OK
// button's.
QJsonObject avviso(Form1& form) {
    QJsonObject descritto;
    dialoghi::impostaRisposta([&descritto](QMessageBox& box) {
        const QPalette p = box.palette();
        const QAbstractButton* const ok = box.button(QMessageBox::Ok);
        const QPalette q = ok->palette();
        descritto = {{QStringLiteral("testo"), box.text()},
                     {QStringLiteral("titolo"), box.windowTitle()},
                     {QStringLiteral("sfondo"), colore(p.color(QPalette::Window))},
                     {QStringLiteral("colore"), colore(p.color(QPalette::WindowText))},
                     {QStringLiteral("font"), font(box.font())},
                     {QStringLiteral("pulsante"),
                      QJsonObject{{QStringLiteral("testo"), ok->text()},
                                  {QStringLiteral("colore"), colore(q.color(QPalette::ButtonText))},
                                  {QStringLiteral("faccia"), colore(q.color(QPalette::Button))},
                                  {QStringLiteral("bordo"), bordo(q)}}}};
    });
    dialoghi::avvisa(&form, descrizione::avvisoTroppoLunga, descrizione::titoloAvviso);
    dialoghi::impostaRisposta({});
    return descritto;
}

// A menu text without its marks: "&x" makes x the item's letter, "&&" is an ampersand. The
// letter's place in the text, or -1.
std::pair<QString, int> senzaMnemonico(const QString& segnato) {
    QString testo;
    int mnemonico = -1;
    for (qsizetype i = 0; i < segnato.size(); ++i) {
        if (segnato[i] == u'&' && i + 1 < segnato.size()) {
            ++i;
            if (segnato[i] != u'&' && mnemonico < 0)
                mnemonico = static_cast<int>(testo.size());
        }
        testo += segnato[i];
    }
    return {testo, mnemonico};
}

// The input box's context menu as the window opens it: each item's Qt name, its text and
// underlined letter, and the shortcut shown beside it; the menu's face and colours.
QJsonObject menu(AreaTesto* box) {
    const std::unique_ptr<QMenu> m(box->creaMenu(QPoint()));
    QJsonArray voci;
    for (const QAction* const a : m->actions()) {
        if (a->isSeparator()) {
            voci.append(QJsonObject{{QStringLiteral("separatore"), true}});
            continue;
        }
        // Qt's own items carry their shortcut in the text, after a tab.
        const QStringList parti = a->text().split(u'\t');
        const auto [testo, mnemonico] = senzaMnemonico(parti.value(0));
        QString tasti = parti.value(1);
        if (tasti.isEmpty() && a->isShortcutVisibleInContextMenu())
            tasti = a->shortcut().toString(QKeySequence::NativeText);
        voci.append(QJsonObject{{QStringLiteral("nome"), a->objectName()},
                                {QStringLiteral("testo"), testo},
                                {QStringLiteral("mnemonico"), mnemonico},
                                {QStringLiteral("tasti"), tasti}});
    }
    const QPalette p = m->palette();
    return {{QStringLiteral("voci"), voci},
            {QStringLiteral("font"), font(m.get())},
            {QStringLiteral("sfondo"), colore(p.color(QPalette::Window))},
            {QStringLiteral("colore"), colore(p.color(QPalette::WindowText))},
            {QStringLiteral("spento"), colore(p.color(QPalette::Disabled, QPalette::WindowText))},
            {QStringLiteral("selezione"), colore(p.color(QPalette::Highlight))},
            {QStringLiteral("coloreSelezione"), colore(p.color(QPalette::HighlightedText))},
            {QStringLiteral("bordo"), colore(p.color(QPalette::Mid))}};
}

QJsonObject descriviFinestra() {
    Form1 form;

    // Children in stacking order, from the bottom: raise() moves a widget to the end.
    QJsonArray controlli;
    for (QObject* const o : form.children()) {
        if (auto* const w = qobject_cast<QWidget*>(o); w && !w->objectName().isEmpty())
            controlli.append(descrivi(w));
    }

    QJsonArray fuoco;
    QWidget* const primo = form.focusWidget() ? form.focusWidget() : form.nextInFocusChain();
    for (QWidget* w = primo;;) {
        if (w->parentWidget() == &form && !w->objectName().isEmpty())
            fuoco.append(w->objectName());
        w = w->nextInFocusChain();
        if (w == primo)
            break;
    }

    const QLine coda = descrizione::riga("Line1").linea;
    QFont grassetto = form.findChild<QWidget*>(QStringLiteral("Lblsito"))->font();
    grassetto.setBold(true);
    const QJsonObject finestra{
        {QStringLiteral("titolo"), form.windowTitle()},
        {QStringLiteral("larghezza"), descrizione::areaClient.width()},
        {QStringLiteral("altezza"), descrizione::areaClient.height()},
        {QStringLiteral("sfondo"), colore(form.palette().color(QPalette::Window))},
        {QStringLiteral("controlli"), controlli},
        {QStringLiteral("fuoco"), fuoco},
        {QStringLiteral("coda"), QJsonArray{coda.x1(), coda.y1(), coda.x2(), coda.y2()}},
        {QStringLiteral("raggio"), descrizione::riga("Shape1").raggio},
        {QStringLiteral("sitoSotto"), colore(descrizione::sitoSotto)},
        {QStringLiteral("sitoFuori"), colore(descrizione::sitoFuori)},
        // The link's face under the pointer.
        {QStringLiteral("fontSitoSotto"), font(grassetto)},
        {QStringLiteral("indirizzoSito"), descrizione::indirizzoSito},
        {QStringLiteral("aiuto"),
         QJsonObject{{QStringLiteral("testo"), descrizione::aiuto.testo},
                     {QStringLiteral("nome"), descrizione::aiuto.nome},
                     {QStringLiteral("descrizione"), descrizione::aiuto.descrizione}}},
        {QStringLiteral("gioca"),
         QJsonObject{{QStringLiteral("testo"), descrizione::gioca.testo},
                     {QStringLiteral("nome"), descrizione::gioca.nome},
                     {QStringLiteral("descrizione"), descrizione::gioca.descrizione}}},
        {QStringLiteral("guardia"),
         QJsonObject{
             {QStringLiteral("invio"), int(zirbolese::codicetasto::invio)},
             {QStringLiteral("avanzamentoRiga"), int(zirbolese::codicetasto::avanzamentoRiga)},
             {QStringLiteral("cancellaIndietro"), int(zirbolese::codicetasto::cancellaIndietro)},
             {QStringLiteral("esc"), int(zirbolese::codicetasto::esc)}}},
        {QStringLiteral("menu"), menu(form.findChild<AreaTesto*>(QStringLiteral("txtArea")))},
        {QStringLiteral("avviso"), avviso(form)},
    };

    return finestra;
}

// Every text with the site address in it, with the placeholder instead.
QJsonValue conSegnaposto(const QJsonValue& v) {
    if (v.isString())
        return v.toString().replace(descrizione::indirizzoSito, segnaposto);
    if (v.isArray()) {
        QJsonArray a;
        for (const QJsonValue& x : v.toArray())
            a.append(conSegnaposto(x));
        return a;
    }
    if (v.isObject()) {
        QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            it.value() = conSegnaposto(it.value());
        return o;
    }
    return v;
}

QString mostra(const QJsonValue& v) {
    if (v.isUndefined())
        return QStringLiteral("(nothing)");
    if (v.isObject() || v.isArray()) {
        const QJsonDocument d =
            v.isObject() ? QJsonDocument(v.toObject()) : QJsonDocument(v.toArray());
        return QString::fromUtf8(d.toJson(QJsonDocument::Compact));
    }
    return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

// Each place where the file and the window differ, as a path into the data; controls and menu
// items are named by their "nome".
void confronta(const QJsonValue& file, const QJsonValue& finestra, const QString& percorso,
               QStringList& differenze) {
    if (file.isObject() && finestra.isObject()) {
        const QJsonObject a = file.toObject();
        const QJsonObject b = finestra.toObject();
        QStringList chiavi = a.keys() + b.keys();
        chiavi.removeDuplicates();
        chiavi.sort();
        for (const QString& k : chiavi)
            confronta(a.value(k), b.value(k), percorso + u'.' + k, differenze);
        return;
    }
    if (file.isArray() && finestra.isArray()) {
        const QJsonArray a = file.toArray();
        const QJsonArray b = finestra.toArray();
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
            const QJsonValue x = i < a.size() ? a[i] : QJsonValue(QJsonValue::Undefined);
            const QJsonValue y = i < b.size() ? b[i] : QJsonValue(QJsonValue::Undefined);
            const QString nome = y.toObject().value(QStringLiteral("nome")).toString();
            confronta(x, y,
                      percorso + QStringLiteral("[%1]").arg(i) +
                          (nome.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(nome)),
                      differenze);
        }
        return;
    }
    if (file != finestra)
        differenze << QStringLiteral("%1: the file has %2, the window %3")
                          .arg(percorso, mostra(file), mostra(finestra));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList argomenti = QCoreApplication::arguments().mid(1);
    const bool dati = argomenti.value(0) == u"--dati";
    const bool confronto = argomenti.value(0) == u"--confronta";
    if (argomenti.size() != (dati || confronto ? 2 : 1) || argomenti.last().startsWith(u'-')) {
        std::fprintf(stderr, "Uso: zirbolese-disposizione [--dati | --confronta] FILE\n");
        return 2;
    }
    const QString percorso = argomenti.last();
    applicazione::prepara(app);
    QJsonObject finestra = descriviFinestra();
    if (dati || confronto)
        finestra = conSegnaposto(finestra).toObject();

    QFile file(percorso);
    if (confronto) {
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "zirbolese-disposizione: impossibile leggere %s\n",
                         qPrintable(percorso));
            return 1;
        }
        QJsonParseError errore{};
        const QJsonDocument letto = QJsonDocument::fromJson(file.readAll(), &errore);
        if (letto.isNull()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(percorso),
                         qPrintable(errore.errorString()));
            return 1;
        }
        QStringList differenze;
        confronta(letto.object(), finestra, QString(), differenze);
        for (const QString& d : differenze)
            std::fprintf(stderr, "%s: %s\n", qPrintable(percorso), qPrintable(d));
        if (!differenze.isEmpty())
            std::fprintf(stderr,
                         "%s no longer describes the window: build the target "
                         "zirbolese_form1_json to write it again from the window\n",
                         qPrintable(percorso));
        return differenze.isEmpty() ? 0 : 1;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(QJsonDocument(finestra).toJson()) < 0) {
        std::fprintf(stderr, "zirbolese-disposizione: impossibile scrivere %s\n",
                     qPrintable(percorso));
        return 1;
    }
    return 0;
}
