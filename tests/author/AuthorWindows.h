#pragma once
// Answers every author window shown while it lives: counts it, hands it to
// the check (which may close it), and closes it if the check left it open.
// A window that opens while another is being checked is counted and closed
// at once, so a fault that nests windows shows in the count, not as a hang.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

class AuthorWindows {
public:
    explicit AuthorWindows(std::function<void(QWidget*)> check = {});

    int shown() const { return count; }

private:
    void poll();

    // Qt does not fire a timer again while its handler runs, so a window
    // that opens during a check is caught by the other timer.
    QTimer timers[2];
    std::function<void(QWidget*)> checkEach;
    QPointer<QWidget> current;
    bool busy = false;
    int count = 0;
};

// The control of that name in the author window.
template <class Control>
Control* Part(QWidget* window, const char* name) {
    return window->findChild<Control*>(QLatin1String(name));
}
