/*
 * Links a window to its owner through Qt's transient parents and climbs the same links to hand the
 * focus back to a modal window.
 */
#include "ui/WindowOwner.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace {

bool Owns(const QWindow* owner, const QWindow* window) {
    // The climb starts at the parent, so a window does not own itself, while an owner several
    // links up still counts.
    for (const QWindow* up = window->transientParent(); up; up = up->transientParent())
        if (up == owner)
            return true;
    return false;
}

}  // namespace

QWidget* CurrentOwner(const QWidget* window) {
    // A modal `window` that is already on top must not become its own owner; the visible top-level
    // windows are searched instead.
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
    // With no owner, the null parent clears a link left from an earlier showing.
    window->windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
}

void GiveFocusBackToModalWindow() {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, [](QWindow* focused) {
        QWindow* modal = QGuiApplication::modalWindow();
        if (focused && modal && Owns(focused, modal))
            modal->requestActivate();
    });
}
