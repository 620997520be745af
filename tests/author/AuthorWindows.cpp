/*
 * Polls every millisecond for an active modal author window and runs the check from within that
 * window's event loop.
 */
#include "AuthorWindows.h"

#include "author/AuthorWindow.h"
#include "support/Modal.h"

AuthorWindows::AuthorWindows(std::function<void(QWidget*)> check) : checkEach(std::move(check)) {
    for (QTimer& timer : timers) {
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start(1);
    }
}

void AuthorWindows::poll() {
    auto* window = qobject_cast<AuthorWindow*>(ActiveModal());
    // Later ticks find the same window again; current keeps it from being counted twice and turns
    // null once it is destroyed.
    if (!window || window == current)
        return;
    ++count;
    if (busy) {
        window->close();
        return;
    }
    busy = true;
    current = window;
    if (checkEach)
        checkEach(window);
    if (current)
        current->close();
    busy = false;
}
