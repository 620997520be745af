#pragma once
// Which keys are down, as the program's own windows have seen them: our
// GetKeyState. An application-wide event filter follows the key presses and
// releases by virtual-key code (ui/VirtualKeys.h); when the program loses the
// focus every key counts as released, so no key stays down while the player
// types elsewhere.
#include "ui/VirtualKeys.h"

#include <QtGlobal>

// Starts following the keys; once per process, after the Qt application
// exists. Repeated calls do nothing.
void InstallKeyStateTable();

// The state of a key in the manner of Windows: the high-order bit is set
// (the value is negative) while the key is down, 0 while it is up.
qint16 GetKeyState(int virtualKey);
