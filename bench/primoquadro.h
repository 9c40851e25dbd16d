// Ends a program at its window's first frame: the start-up benchmark times two whole processes,
// the game's window and a bare one, from exec to that frame. The window's first paint event is
// delivered inside the synchronous repaint that its first exposure starts, and that repaint
// flushes the frame to the screen before it returns; a call queued at the paint event runs
// after the flush and quits.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace bench {

class PrimoQuadro : public QObject {
public:
    explicit PrimoQuadro(QWidget* finestra)
        : QObject(finestra) {
        finestra->installEventFilter(this);
        // A window that never paints fails the benchmark instead of hanging it.
        QTimer::singleShot(10'000, this, [] { QCoreApplication::exit(1); });
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && !dipinto) {
            dipinto = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    bool dipinto = false;
};

} // namespace bench
