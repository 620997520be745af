/*
 * Turns a journal into figures as it is read: ReadJournal hands over one line at a time,
 * ReadJournalLine parses its bytes, and the result goes straight into the caller's PlayStatistics.
 * Lines count in file order, a player's line beginning the run before the results that follow it.
 */
#include "storage/JournalStatistics.h"

#include "storage/EntrySearch.h"
#include "storage/JournalLines.h"
#include "sys/NativePath.h"

namespace {

// Counts what one event of the journal tells; a player's line begins a run on its day.
void Count(PlayStatistics& statistics, const JournalEvent& event, QDate day) {
    // There is no catch-all overload, so a new kind of event needs its own here.
    struct {
        PlayStatistics& statistics;
        QDate day;
        void operator()(const PlayerNamed& named) const { statistics.beginRun(named.playerName, day); }
        void operator()(const GameWon&) const { statistics.countGame(true, 0); }
        void operator()(const GameLost& lost) const { statistics.countGame(false, lost.error); }
        void operator()(const SettingsApplied& applied) const { statistics.applySettings(applied.settings); }
    } count{statistics, day};
    std::visit(count, event);
}

}  // namespace

JournalReadEnd ReadPlayStatistics(const QString& path, PlayStatistics& statistics,
                                  const std::function<bool(qint64, qint64)>& goOn) {
    const auto take = [&statistics](qint64 number, QByteArrayView bytes) {
        const JournalLine line = ReadJournalLine(bytes);
        switch (line.kind) {
        case JournalLine::Kind::Empty:
            break;
        case JournalLine::Kind::Event:
            Count(statistics, line.event, line.day);
            break;
        case JournalLine::Kind::BrokenSettings:
            // The line tells that settings were applied but not which, so nullopt is passed on,
            // and the line counts as unreadable too.
            statistics.applySettings(std::nullopt);
            statistics.countUnreadable(number);
            break;
        case JournalLine::Kind::Unreadable:
            statistics.countUnreadable(number);
            break;
        }
    };
    // Lines counted before a Cancelled or Unreadable end stay in `statistics`.
    return ReadJournal(path, take, goOn);
}

QString FoundJournalPath(const QString& path) {
    const EntrySearch entry = SearchEntry(path);
    return entry.found() ? FromNativePath(entry.filePath) : path;
}
