#pragma once
// Which separators the locale may give the time: one ASCII punctuation
// character (":" or "." in use today). Words such as the Japanese "時" are no
// separator, and the journal's Windows-1251 text could not hold most of
// them anyway.
#include <QChar>
#include <QStringView>

// The separator the locale wrote between hours and minutes, `written`, when
// it is one; a colon otherwise.
QChar TimeSeparatorOrColon(QStringView written);
