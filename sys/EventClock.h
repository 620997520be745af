#pragma once
// The clock the window system stamps input events with, in milliseconds that
// wrap at 2^32: the monotonic clock on Linux, which X servers and Wayland
// compositors stamp input with, and the tick count on Windows, which its
// messages carry (GetMessageTime). Frames timed on it are comparable with a
// press's own stamp.
#include <QtGlobal>

quint32 EventClockNow();
