#pragma once
// The game's timers are QTimers of the user-interface thread (precise ones,
// for the shrinking ticks). Qt restarts a running timer's period on every
// setInterval; here the period restarts only when the value really changes,
// and a period of 0 or less (from a hand-edited settings file) runs as 1 ms.
#include <QTimer>

void SetTimerPeriod(QTimer& timer, int milliseconds);
