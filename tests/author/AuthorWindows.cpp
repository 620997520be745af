#include "AuthorWindows.h"

#include "author/AuthorWindow.h"
#include "support/Modal.h"

AuthorWindows::AuthorWindows(std::function<void(QWidget*)> check) : Check(std::move(check)) {
    for (QTimer& timer : Timers) {
        QObject::connect(&timer, &QTimer::timeout, [this] { Poll(); });
        timer.start(1);
    }
}

void AuthorWindows::Poll() {
    auto* window = qobject_cast<AuthorWindow*>(ActiveModal());
    if (!window || window == Current)
        return;
    ++Count;
    if (Busy) {
        window->close();
        return;
    }
    Busy = true;
    Current = window;
    if (Check)
        Check(window);
    if (Current)
        Current->close();
    Busy = false;
}
