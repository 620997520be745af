#pragma once
// The journal's lines, each kind written and read here from one set of forms:
// a player's line "NAME :> dd.mm.yyyy hh:nn:ss" (the time separator in place
// of the colons), a victory, a defeat with its signed 32-bit error, and the
// settings applied. The file holds them in Windows-1251 bytes.
#include "model/JournalEvents.h"

#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>

// The line that records `event`; a player's line carries `moment`, written
// with `timeSeparator` between hours, minutes and seconds.
QString JournalLineText(const JournalEvent& event, const QDateTime& moment, QChar timeSeparator);

// What one line says, read from its bytes: any one non-digit stands as the
// time separator, the same both times; a name may hold " :> " itself.
struct JournalLine {
    enum class Kind {
        Empty,
        Event,
        BrokenSettings,  // begins like a settings line but cannot be read
        Unreadable,
    };
    Kind kind = Kind::Unreadable;
    JournalEvent event;  // Event
    QDate day;           // Event: the day of a player's line
};

JournalLine ReadJournalLine(QByteArrayView bytes);
