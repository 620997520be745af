/*
 * Returns the tick count, which wraps after about 49.7 days.
 */
#include "sys/EventClock.h"

#include <windows.h>

quint32 EventClockNow() {
    return GetTickCount();
}
