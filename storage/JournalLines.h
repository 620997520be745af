#pragma once
// What one line of the history journal says, read from its Windows-1251
// bytes in the forms the game writes: a player's line "NAME :> dd.mm.yyyy
// hh?nn?ss" (the time separator any one non-digit, the same twice), a victory,
// a defeat with its signed 32-bit error, or the settings applied.
#include "model/GameSettings.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>

struct JournalLine {
    enum class Kind {
        Empty,
        Player,
        Victory,
        Defeat,
        Settings,
        BrokenSettings,  // begins like a settings line but cannot be read
        Unreadable,
    };
    Kind kind = Kind::Unreadable;
    QString player;         // Player
    QDate day;              // Player
    qint32 error = 0;       // Defeat
    GameSettings settings;  // Settings
};

JournalLine ReadJournalLine(QByteArrayView bytes);
