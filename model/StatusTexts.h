#pragma once
// The texts of the game window's status labels.
#include "model/GamePhase.h"

#include <QString>

// The status label from the window's creation until the first tick.
inline const QString NoPlayerText = QStringLiteral("Нет имени игрока!");

// The status label in a phase: the player's name with "!", then on a line of
// its own (after a CR) what to do now.
QString StatusText(GamePhase phase, const QString& playerName);

// The keys hint on the idle screen: the keys of the two commands, one per line.
QString KeysHint();
