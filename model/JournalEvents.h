/*
 * Plain values compared member by member, which the game returns instead of writing the journal
 * itself.
 */
#pragma once
// What happened that the journal records, one line each.
#include "model/GameSettings.h"

#include <QString>
#include <QtGlobal>
#include <variant>

struct PlayerNamed {
    QString playerName;
    bool operator==(const PlayerNamed&) const = default;
};

struct GameWon {
    bool operator==(const GameWon&) const = default;
};

struct GameLost {
    // Negative when pressed too early, else pixels past the win band: square 150, band 10, side
    // 130 give 10.
    qint32 error;
    bool operator==(const GameLost&) const = default;
};

struct SettingsApplied {
    GameSettings settings;
    bool operator==(const SettingsApplied&) const = default;
};

using JournalEvent = std::variant<PlayerNamed, GameWon, GameLost, SettingsApplied>;
