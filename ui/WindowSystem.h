#pragma once
// What lies under the windows: what the window system lets the program do,
// its connection flushed, and the timers of the event loop.
#include <QTimer>

// What the window system lets the program do: X11 and Windows move the mouse
// pointer and make whole windows translucent; Wayland leaves the pointer to
// the player and windows opaque unless they paint with alpha themselves.
bool PointerCanBeMoved();
bool WindowOpacityShown();

// Sends what Qt has queued for the window system now, without handling any
// event: a change of a window's property (its opacity, say) otherwise waits
// until something else flushes the connection. Nothing to do where the
// platform sends at once.
void FlushWindowSystem();

// The game's timers are QTimers of the user-interface thread (precise ones,
// for the shrinking ticks). Qt restarts a running timer's period on every
// setInterval; here the period restarts only when the value really changes,
// and a period of 0 or less (from a hand-edited settings file) runs as 1 ms.
void SetTimerPeriod(QTimer& timer, int milliseconds);
