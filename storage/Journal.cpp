#include "storage/Journal.h"

#include "storage/HistoryLines.h"
#include "storage/LineFiles.h"
#include "util/Paths.h"

namespace {

QString LineOf(const JournalEvent& event) {
    struct {
        QString operator()(const PlayerNamed& named) const { return PlayerLine(named.playerName, NowText()); }
        QString operator()(const GameWon&) const { return VictoryLine(); }
        QString operator()(const GameLost& lost) const { return DefeatLine(lost.error); }
        QString operator()(const SettingsApplied& applied) const {
            const GameSettings& settings = applied.settings;
            return SettingsLine(settings.squareSize, settings.frameWidth, settings.tickInterval);
        }
    } lineOf;
    return std::visit(lineOf, event);
}

}  // namespace

const QString Journal::FileName = QStringLiteral("История.txt");

Journal::Journal(const std::optional<QString>& folder) : filePath(PathInFolder(folder, FileName)) {}

void Journal::createIfMissing() {
    if (!FileExistsExact(filePath))
        CreateEmptyFile(filePath);
}

void Journal::record(const JournalEvent& event) {
    AppendLine(filePath, LineOf(event));
}
