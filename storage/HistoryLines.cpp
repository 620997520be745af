/*
 * Formats the journal's lines; only a player's line carries a moment, passed in as ready text.
 */
#include "storage/HistoryLines.h"

#include "sys/Locale.h"

#include <QDateTime>

QString NowText() {
    const QDateTime now = QDateTime::currentDateTime();
    const QTime time = now.time();
    const QChar separator = TimeSeparator();
    // Pads to two digits, so 7 becomes "07".
    const auto twoDigits = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return now.date().toString(QStringLiteral("dd.MM.yyyy")) + u' ' + twoDigits(time.hour()) + separator +
           twoDigits(time.minute()) + separator + twoDigits(time.second());
}

QString PlayerLine(const QString& playerName, const QString& now) {
    return playerName + QStringLiteral(" :> ") + now;
}

QString VictoryLine() {
    return QStringLiteral("   Победа!");
}

QString DefeatLine(qint32 error) {
    // The sign is kept: an error of -12 reads "Ошибка -12 пикселов!".
    return QStringLiteral("   Поражение! Ошибка %1 пикселов!").arg(error);
}

QString SettingsLine(qint32 squareSize, qint32 frameWidth, qint32 tickInterval) {
    return QStringLiteral("   Параметры: dlina = %1; delta = %2; interval = %3")
        .arg(squareSize)
        .arg(frameWidth)
        .arg(tickInterval);
}
