#pragma once
// Moments as the watcher keeps them: days since 30.12.1899 on the local
// clock, the fraction being the time of day.
#include <QtGlobal>

using TDateTime = double;

TDateTime LocalNow();

// Whole milliseconds from one moment to a later one, rounded, so that a
// pause is measured the same however the days happen to round.
qint64 MillisecondsBetween(TDateTime from, TDateTime to);
