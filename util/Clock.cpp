/*
 * Formats date and time from a single clock reading, so the two cannot fall on different sides of
 * midnight.
 */
#include "util/Clock.h"

#include "sys/Locale.h"

#include <QDateTime>

QString NowText() {
    const QDateTime now = QDateTime::currentDateTime();
    const QTime time = now.time();
    const QChar separator = TimeSeparator();
    // Pads with a zero: 7 becomes "07".
    const auto twoDigits = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return now.date().toString(QStringLiteral("dd.MM.yyyy")) + u' ' + twoDigits(time.hour()) + separator +
           twoDigits(time.minute()) + separator + twoDigits(time.second());
}
