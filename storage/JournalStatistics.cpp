#include "storage/JournalStatistics.h"

#include "storage/EntrySearch.h"
#include "storage/JournalLines.h"
#include "sys/NativePath.h"

JournalReadEnd ReadPlayStatistics(const QString& path, PlayStatistics& statistics,
                                  const std::function<bool(qint64, qint64)>& goOn) {
    const auto take = [&statistics](qint64 number, QByteArrayView bytes) {
        const JournalLine line = ReadJournalLine(bytes);
        switch (line.kind) {
        case JournalLine::Kind::Empty:
            break;
        case JournalLine::Kind::Player:
            statistics.beginRun(line.player, line.day);
            break;
        case JournalLine::Kind::Victory:
            statistics.countGame(true, 0);
            break;
        case JournalLine::Kind::Defeat:
            statistics.countGame(false, line.error);
            break;
        case JournalLine::Kind::Settings:
            statistics.applySettings(line.settings);
            break;
        case JournalLine::Kind::BrokenSettings:
            statistics.applySettings(std::nullopt);
            statistics.countUnreadable(number);
            break;
        case JournalLine::Kind::Unreadable:
            statistics.countUnreadable(number);
            break;
        }
    };
    return ReadJournal(path, take, goOn);
}

QString FoundJournalPath(const QString& path) {
    const EntrySearch entry = SearchEntry(path);
    return entry.found() ? FromNativePath(entry.filePath) : path;
}
