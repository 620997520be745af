/*
 * Runs a handler periodically on a QTimer that Restart alone starts and stops, from the enabled
 * flag and the period.
 */
#include "ui/Timer.h"

#include "ui/Application.h"

TTimer::TTimer(QObject* parent) : QObject(parent) {
    Clock.setTimerType(Qt::PreciseTimer);
    connect(&Clock, &QTimer::timeout, this, [this] {
        // The handler is looked up at each tick, so it may be set, replaced or left empty while
        // the clock runs.
        if (OnTimer)
            Application().Guarded(OnTimer);
    });
    Restart();
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == IsEnabled)
        return;
    IsEnabled = enabled;
    Restart();
}

void TTimer::SetInterval(int milliseconds) {
    if (milliseconds == Period)
        return;
    Period = milliseconds;
    Restart();
}

void TTimer::Restart() {
    Clock.stop();
    if (IsEnabled)
        Clock.start(Period > 0 ? Period : 1);
}
