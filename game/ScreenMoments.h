#pragma once
// When the field's frames reach the screen, on the clock of the input events.
// X servers and Wayland compositors on Linux stamp input with the monotonic
// clock in milliseconds (32 bits, wrapping); the frames are timed on the same
// clock, so a press's own stamp finds the frame it was made over. A stamp
// from another clock (a remote X server, Windows' tick count) is told apart by
// OnTheFramesClock and the press is then judged as it is handled.
#include "model/ShownFrames.h"

// Now on the input events' clock.
EventTime EventClockNow();

// On X11, returns once the X server has handled every request sent so far, the
// field's last picture among them: a moment taken after it is no earlier than
// the picture reached the screen. Elsewhere nothing to wait for: a Wayland
// frame is timed by the compositor's frame callback instead.
void WaitForWindowSystem();
