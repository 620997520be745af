#pragma once
// The clock of the input events. X servers and Wayland compositors on Linux
// stamp input with the monotonic clock in milliseconds (32 bits, wrapping);
// frames timed by the program are timed on the same clock, so that a press's
// own stamp finds the frame it was made over. A stamp from another clock (a
// remote X server, Windows' tick count) is told apart by OnTheFramesClock.
#include "model/ShownFrames.h"

// Now on the input events' clock.
EventTime EventClockNow();
