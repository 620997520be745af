#pragma once
// The conventions of the user's locale.
#include <QChar>

// The character between hours, minutes and seconds in the locale's time
// format when that is one punctuation character (":" or "." in use today);
// a colon otherwise, for instance where the format writes words between the
// numbers, as Japanese "09時07分03秒" does, or does not tell.
QChar TimeSeparator();
