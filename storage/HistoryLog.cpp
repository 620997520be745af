/*
 * Turns each event into its line with std::visit and hands it to AppendLine at once, keeping no
 * lines itself.
 */
#include "storage/HistoryLog.h"

#include "storage/HistoryLines.h"
#include "storage/LineFiles.h"
#include "util/Clock.h"
#include "util/Text.h"

namespace {

QString LineOf(const HistoryEvent& event) {
    struct {
        // The moment is taken while the line is built, as the event holds only the name.
        QString operator()(const PlayerNamed& named) const { return PlayerLine(named.playerName, NowText()); }
        QString operator()(const GameWon&) const { return VictoryLine(); }
        QString operator()(const GameLost& lost) const { return DefeatLine(lost.error); }
        QString operator()(const SettingsApplied& applied) const {
            const GameSettings& settings = applied.settings;
            return SettingsLine(settings.squareSize, settings.frameWidth, settings.tickInterval);
        }
    } lineOf;
    // std::visit needs an overload for every alternative, so a new kind of event does not compile
    // until its line is given here.
    return std::visit(lineOf, event);
}

}  // namespace

const QString HistoryLog::FileName = QStringLiteral("История.txt");

HistoryLog::HistoryLog(const std::optional<QString>& folder) : filePath(PathInFolder(folder, FileName)) {}

void HistoryLog::createIfMissing() {
    if (!FileExistsExact(filePath))
        CreateEmptyFile(filePath);
}

void HistoryLog::record(const HistoryEvent& event) {
    AppendLine(filePath, LineOf(event));
}
