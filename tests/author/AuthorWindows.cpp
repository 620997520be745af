#include "AuthorWindows.h"

#include "support/Modal.h"

AuthorWindows::AuthorWindows(std::function<void(QWidget*)> check) : Check(std::move(check)) {
    for (QTimer& timer : Timers) {
        QObject::connect(&timer, &QTimer::timeout, [this] { Poll(); });
        timer.start(1);
    }
}

void AuthorWindows::Poll() {
    QWidget* window = ActiveModal();
    if (!window || window == Current || window->objectName() != QLatin1String("AuthorForm"))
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
