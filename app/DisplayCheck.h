#pragma once
#include <QString>

// Why no window can be opened in this environment (no X11 or Wayland display
// and no other platform chosen with QT_QPA_PLATFORM), as one line for the
// user; empty when a window can be opened. Checked before the Qt application
// is constructed, which would otherwise abort with a platform-plugin error.
QString MissingDisplayMessage();
