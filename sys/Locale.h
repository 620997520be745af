#pragma once
// The conventions of the user's locale.
#include <QChar>

// The character between hours, minutes and seconds in the locale's time
// format; a colon when the locale does not tell.
QChar TimeSeparator();
