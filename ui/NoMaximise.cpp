/*
 * Takes back a maximise through an event filter: a state change that finds the window maximised
 * queues a call clearing that flag alone, so other state flags stay.
 */
#include "ui/NoMaximise.h"

#include <QEvent>
#include <QWidget>

namespace {

class MaximiseRefusal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowStateChange && window->windowState() & Qt::WindowMaximized) {
            // Queued: the window system's own change is still being delivered.
            QMetaObject::invokeMethod(
                window, [window] { window->setWindowState(window->windowState() & ~Qt::WindowMaximized); },
                Qt::QueuedConnection);
        }
        // False passes the event on, so the window still handles its state change.
        return false;
    }
};

}  // namespace

void RefuseMaximise(QWidget* window) {
    window->installEventFilter(new MaximiseRefusal(window));
}
