#pragma once
// The texts of the game window's status labels.
#include "model/GamePhase.h"

#include <QString>

// The status label from the window's creation until the first tick.
QString NoPlayerText();

// The status label in a phase: the player's name with "!", then on a line of
// its own (after a CR) what to do now.
QString StatusText(GamePhase phase, const QString& playerName);

// The keys hint on the idle screen: the keys of the two commands, one per line.
QString KeysHint();

// The player's name as the windows show it: the journal's stand-in for a
// player who gave none reads in the interface's language.
QString ShownPlayerName(const QString& playerName);
