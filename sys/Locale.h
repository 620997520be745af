#pragma once
// The conventions of the user's locale.
#include <QChar>
#include <QStringList>

// The character between hours, minutes and seconds in the locale's time
// format when that is one punctuation character (":" or "." in use today);
// a colon otherwise, for instance where the format writes words between the
// numbers, as Japanese "09時07分03秒" does, or does not tell.
QChar TimeSeparator();

// The languages the user asks programs to speak, most wanted first, each a
// language code with an optional territory ("ru", "en_GB"). On Linux in
// gettext's order: LANGUAGE's list, then the locale of messages (LC_ALL,
// else LC_MESSAGES, else LANG); under the C or POSIX locale, which asks for
// a program's own texts, empty, and LANGUAGE is not read then either. On
// Windows the user's display languages.
QStringList PreferredLanguages();
