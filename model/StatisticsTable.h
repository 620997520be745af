#pragma once
// The figures of a journal as UTF-8-ready tab-separated text: a header line,
// then the rows "all", "player", "settings", "day" and one "note" row with
// the unreadable lines.
#include "model/PlayStatistics.h"

#include <QString>

QString StatisticsTable(const PlayStatistics& statistics);
