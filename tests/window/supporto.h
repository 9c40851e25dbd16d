// What the window tests share: a shown, active window and its controls found by name.
#pragma once

#include "applicazione.h"
#include "form1.h"

#include <QApplication>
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

// A pixel of what the window shows, in device-independent coordinates.
inline QColor pixel(const QImage& immagine, int x, int y) {
    const qreal dpr = immagine.devicePixelRatio();
    return immagine.pixelColor(qRound(x * dpr), qRound(y * dpr));
}

} // namespace supporto
