/*
 * Reads the monotonic steady clock, truncated to whole milliseconds, as an EventTime.
 */
#include "game/ScreenMoments.h"

#include <chrono>

EventTime EventClockNow() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return EventTime(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}
