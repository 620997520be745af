#pragma once
// Runs the event loop of the test's application while waiting for what its
// timers bring about.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <functional>

// Runs the event loop until `condition` holds; false when `milliseconds`
// pass first (Wine starts processes and opens files slowly).
inline bool RunEventsUntil(const std::function<bool()>& condition, int milliseconds = 60000) {
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(1);
        QCoreApplication::processEvents();
    }
    return true;
}

// Runs the event loop for `milliseconds`.
inline void RunEventsFor(int milliseconds) {
    RunEventsUntil([] { return false; }, milliseconds);
}
