#pragma once
// The figures of a journal file: its lines read in pieces (JournalReader) and
// counted into PlayStatistics. The one path for the command line and the
// statistics window.
#include "model/PlayStatistics.h"
#include "storage/JournalReader.h"

#include <functional>

// Feeds every line of the file at `path` into `statistics`; `goOn` as for ReadJournal.
JournalReadEnd ReadPlayStatistics(
    const QString& path, PlayStatistics& statistics,
    const std::function<bool(qint64, qint64)>& goOn = [](qint64, qint64) { return true; });

// The file the game means by the journal's `path`: the entry of its folder
// whose name equals the path's after LowerCyr; `path` itself when there is none.
QString FoundJournalPath(const QString& path);
