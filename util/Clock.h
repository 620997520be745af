#pragma once
#include <QString>

// The local date and time as "dd.mm.yyyy hh:nn:ss", with the system's time
// separator in place of the colons.
QString NowText();
