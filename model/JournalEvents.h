#pragma once
// What happened that the history journal records, one line each.
#include "model/GameSettings.h"

#include <QString>
#include <QtGlobal>
#include <variant>

struct PlayerNamed {
    QString playerName;
};

struct GameWon {};

struct GameLost {
    qint32 error;
};

struct SettingsApplied {
    GameSettings settings;
};

using JournalEvent = std::variant<PlayerNamed, GameWon, GameLost, SettingsApplied>;
