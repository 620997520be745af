#pragma once
// What one event of the game (a tick, a press, a command) asks of the window
// that shows it, in the order it is to be done.
#include "model/FieldSteps.h"
#include "model/GamePhase.h"
#include "model/JournalEvents.h"

#include <QList>
#include <QtGlobal>
#include <optional>

struct GameUpdate {
    QList<FieldStep> field;              // drawn in this order
    QList<JournalEvent> journal;         // appended in this order
    std::optional<GamePhase> status;     // the status text now due
    bool showKeysHint = false;           // the idle screen's keys hint
    std::optional<qint32> tickInterval;  // the game clock's new period, ms
    bool pointerToWindowCorner = false;  // move the mouse pointer out of the field's way
    // The field now shows all its phase has to show: more ticks would draw the
    // same pixels, so the clock may rest until the next press, key or command.
    bool fieldSettled = false;
};
