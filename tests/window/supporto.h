// What the window tests share: a shown, active window and its controls found by name.
#pragma once

#include "applicazione.h"
#include "form1.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMenu>
#include <QPalette>
#include <QTest>

#include <memory>

class QWidget;

namespace supporto {

// The program's own set-up: its name, version, icon and Qt's texts in Italian.
inline void preparaApplicazione() {
    applicazione::prepara(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

inline std::unique_ptr<Form1> apriFinestra() {
    auto form = std::make_unique<Form1>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the window did not become active");
    return form;
}

template <typename T = QWidget> T* controllo(const Form1& form, const char* nome) {
    return form.findChild<T*>(QLatin1String(nome), Qt::FindDirectChildrenOnly);
}

// Types text key by key; QTest::keyClicks knows only ASCII.
inline void digita(QWidget* w, const QString& testo) {
    for (const QChar c : testo) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

// A box's context menu, opened with the right mouse button through its window, as a person
// opens it; null if none opened.
inline QMenu* apriMenu(QAbstractScrollArea* box) {
    QWidget* const finestra = box->window();
    const QPoint punto = box->viewport()->mapTo(finestra, QPoint(20, 20));
    QTest::mouseClick(finestra->windowHandle(), Qt::RightButton, {}, punto);
    QMenu* menu = nullptr;
    (void)QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    });
    return menu;
}

// A pixel of what the window shows, in device-independent coordinates.
inline QColor pixel(const QImage& immagine, int x, int y) {
    const qreal dpr = immagine.devicePixelRatio();
    return immagine.pixelColor(qRound(x * dpr), qRound(y * dpr));
}

// The darkest pixel in a rectangle of device-independent coordinates: the ink of a text drawn
// on a lighter background, where the glyphs cover whole pixels.
inline QColor piuScuro(const QImage& immagine, const QRect& rettangolo) {
    const qreal dpr = immagine.devicePixelRatio();
    const QRect r(rettangolo.topLeft() * dpr, rettangolo.size() * dpr);
    QColor scuro = Qt::white;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = immagine.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() < scuro.red() + scuro.green() + scuro.blue())
                scuro = c;
        }
    return scuro;
}

// How many pixels of a rectangle have exactly that colour.
inline int conColore(const QImage& immagine, const QRect& rettangolo, const QColor& colore) {
    int n = 0;
    for (int y = rettangolo.top(); y <= rettangolo.bottom(); ++y)
        for (int x = rettangolo.left(); x <= rettangolo.right(); ++x)
            n += immagine.pixelColor(x, y) == colore;
    return n;
}

// A dark desktop palette, as dark themes give it: light text on dark faces and boxes.
inline QPalette tavolozzaScura() {
    QPalette p(QColor(53, 53, 53));
    p.setColor(QPalette::Base, QColor(30, 30, 30));
    p.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    p.setColor(QPalette::Highlight, QColor(21, 83, 158));
    p.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    p.setColor(QPalette::Link, QColor(140, 180, 255));
    return p;
}

} // namespace supporto
