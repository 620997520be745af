/*
 * Folds monotonic time into wrapping milliseconds: 2.5 s gives 2500.
 */
#include "sys/EventClock.h"

#include <time.h>

quint32 EventClockNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return quint32(quint64(now.tv_sec) * 1000 + quint64(now.tv_nsec) / 1000000);
}
