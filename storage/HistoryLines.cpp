#include "storage/HistoryLines.h"

QString PlayerLine(const QString& playerName, const QString& now) {
    return playerName + QStringLiteral(" :> ") + now;
}

QString VictoryLine() {
    return QStringLiteral("   Победа!");
}

QString DefeatLine(qint32 error) {
    return QStringLiteral("   Поражение! Ошибка %1 пикселов!").arg(error);
}

QString SettingsLine(qint32 squareSize, qint32 frameWidth, qint32 tickInterval) {
    return QStringLiteral("   Параметры: dlina = %1; delta = %2; interval = %3")
        .arg(squareSize)
        .arg(frameWidth)
        .arg(tickInterval);
}
