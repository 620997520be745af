#include "ui/WindowOwner.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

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
