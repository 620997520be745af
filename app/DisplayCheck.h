#pragma once
#include <QString>

// Why no window can be opened here, as one line for the user naming every
// platform Qt would try and what it lacks (a platform plugin, an X server
// that answers, a Wayland compositor listening); empty when a window can be
// opened. Checked before the Qt application is constructed, which would
// otherwise abort with a platform-plugin error.
QString MissingDisplayMessage();
