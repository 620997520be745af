#pragma once
// "--statistics[=FILE] [--player=NAME]" (read by app/CommandLine): the
// figures of the journal as tab-separated text on the standard output, without a display, without
// creating or changing any file or folder.
#include <QString>
#include <optional>

struct StatisticsRequest {
    std::optional<QString> file;    // the journal the game would use when none
    std::optional<QString> player;  // every player when none

    bool operator==(const StatisticsRequest&) const = default;
};

// The journal the game would use: "История.txt" in the folder a run would
// take, found without making that folder.
QString DefaultJournalPath();

// Prints the table, or one line naming the file and the reason on the
// standard error; the exit status, 0 or 1.
int PrintStatistics(const StatisticsRequest& request);
