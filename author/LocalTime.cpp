/*
 * Converts between clock readings and day counts; 06:00 local time on 01.01.1970 is 25569.25.
 */
#include "author/LocalTime.h"

#include <QDateTime>

namespace {
constexpr double MillisecondsPerDay = 86400000.0;
constexpr TDateTime UnixEpoch = 25569.0;  // 01.01.1970
}  // namespace

TDateTime LocalNow() {
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 localMs = now.toMSecsSinceEpoch() + qint64(now.offsetFromUtc()) * 1000;
    return UnixEpoch + double(localMs) / MillisecondsPerDay;
}

// Without rounding, a pause of 5000 ms could come out slightly below 5000.
qint64 MillisecondsBetween(TDateTime from, TDateTime to) {
    return qRound64((to - from) * MillisecondsPerDay);
}
