#pragma once
// The figures of a journal as UTF-8-ready tab-separated text: a header line,
// then the rows "all", "player", "settings", "day" and one "note" row with
// the unreadable lines. The figures' columns are those of FigureColumns
// that have a table name, in their order.
#include "model/PlayStatistics.h"

#include <QString>

// The header line, with its line end.
QString StatisticsTableHeader();
QString StatisticsTable(const PlayStatistics& statistics);
