/*
 * Sets a timer's period after clamping it, so asking 0 of a 1 ms timer restarts nothing.
 */
#include "ui/TimerPeriod.h"

#include <algorithm>

void SetTimerPeriod(QTimer& timer, int milliseconds) {
    const int period = std::max(milliseconds, 1);
    if (period != timer.interval())
        timer.setInterval(period);
}
