#pragma once
// The texts of the game window's status labels.
#include <QString>

// Label2 from the window's creation until the first tick.
inline const QString NoPlayerText = QStringLiteral("Нет имени игрока!");

// Label2 for a game state: the player's name with "!", then on a line of its
// own what to do now.
QString StatusText(const QString& state, const QString& playerName);

// Label3 on the idle screen: the keys of the two commands, one per line.
QString KeyHint();
