#include "ui/WindowRules.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QWindow>

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->geometry().center());
    window->move(frame.topLeft());
}

namespace {

// Ends the nested loop when the form is hidden by the program (closed, or
// hidden by its own code) or goes away. A hide the window system reports,
// such as minimising, leaves the form shown modally.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget* form, QEventLoop* loop) : nestedLoop(loop) { form->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::Hide && !event->spontaneous()) || event->type() == QEvent::Destroy)
            nestedLoop->quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop* nestedLoop;
};

}  // namespace

void ShowModal(QWidget* form) {
    QPointer<QWidget> guard(form);
    const Qt::WindowModality previous = form->windowModality();
    form->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    HideWatcher watcher(form, &loop);
    form->show();
    form->raise();
    form->activateWindow();
    if (form->isVisible())
        loop.exec();
    if (guard) {
        guard->removeEventFilter(&watcher);
        guard->setWindowModality(previous);
    }
}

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
        return false;
    }
};

}  // namespace

void RefuseMaximise(QWidget* window) {
    window->installEventFilter(new MaximiseRefusal(window));
}

namespace {

bool Owns(const QWindow* owner, const QWindow* window) {
    for (const QWindow* up = window->transientParent(); up; up = up->transientParent())
        if (up == owner)
            return true;
    return false;
}

}  // namespace

QWidget* CurrentOwner(const QWidget* window) {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window)
        return modal;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* candidate : windows) {
        if (candidate != window && candidate->isVisible() && candidate->windowType() == Qt::Window)
            return candidate;
    }
    return nullptr;
}

void AttachToOwner(QWidget* window) {
    QWidget* owner = CurrentOwner(window);
    // The native windows exist from here on, so the link is made before the
    // window system maps the window.
    window->winId();
    if (owner)
        owner->winId();
    window->windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
}

void GiveFocusBackToModalWindow() {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow* focused) {
        QWindow* modal = QGuiApplication::modalWindow();
        if (focused && modal && Owns(focused, modal))
            modal->requestActivate();
    });
}
