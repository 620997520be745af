#pragma once
// The forms of the lines of the history journal.
#include <QString>
#include <QtGlobal>

// The local date and time as "dd.mm.yyyy hh:nn:ss", with the system's time
// separator in place of the colons: the moment a player line records.
QString NowText();

QString PlayerLine(const QString& playerName, const QString& now);  // "%s :> %s"
QString VictoryLine();                                              // "   Победа!"
QString DefeatLine(qint32 error);  // "   Поражение! Ошибка %d пикселов!"
QString SettingsLine(qint32 squareSize, qint32 frameWidth, qint32 tickInterval);
