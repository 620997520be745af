#pragma once
// The forms of the lines of the history journal.
#include <QString>
#include <QtGlobal>

QString PlayerLine(const QString& playerName, const QString& now);  // "%s :> %s"
QString VictoryLine();                                              // "   Победа!"
QString DefeatLine(qint32 error);  // "   Поражение! Ошибка %d пикселов!"
QString SettingsLine(qint32 squareSize, qint32 frameWidth, qint32 tickInterval);
