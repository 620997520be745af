#include "model/PlayStatistics.h"

#include <utility>

const QString PlayStatistics::UnnamedPlayer = QStringLiteral("(без имени)");
const QString PlayStatistics::UnknownKey = QStringLiteral("unknown");

namespace {

QString SettingsKey(const std::optional<GameSettings>& settings) {
    if (!settings)
        return PlayStatistics::UnknownKey;
    return QStringLiteral("%1/%2/%3").arg(settings->squareSize).arg(settings->frameWidth).arg(settings->tickInterval);
}

}  // namespace

PlayStatistics::PlayStatistics(std::optional<QString> onlyPlayer, bool keepSeriesOfGames)
    : selectedPlayer(std::move(onlyPlayer)), keepSeries(keepSeriesOfGames), player(UnnamedPlayer) {}

void PlayStatistics::noteName(const QString& name) {
    if (!namesSeen.contains(name)) {
        namesSeen.insert(name, true);
        names.append(name);
    }
}

PlayTally& PlayStatistics::tallyOf(std::vector<KeyedTally>& rows, QHash<QString, qsizetype>& index,
                                   const QString& key) {
    const auto found = index.constFind(key);
    if (found != index.constEnd())
        return rows[size_t(*found)].tally;
    index.insert(key, qsizetype(rows.size()));
    rows.push_back({key, {}});
    return rows.back().tally;
}

void PlayStatistics::beginRun(const QString& name, std::optional<QDate> runDay) {
    player = name;
    day = runDay;
    noteName(name);
    if (selectedPlayer && *selectedPlayer != name)
        return;
    ++total.runs;
    ++tallyOf(playerTallies, playerIndex, name).runs;
}

void PlayStatistics::applySettings(std::optional<GameSettings> applied) {
    settings = applied;
}

void PlayStatistics::countGame(bool won, qint32 error) {
    noteName(player);
    if (selectedPlayer && *selectedPlayer != player)
        return;
    total.countGame(won, error);
    tallyOf(playerTallies, playerIndex, player).countGame(won, error);
    tallyOf(settingsTallies, settingsIndex, SettingsKey(settings)).countGame(won, error);
    if (day) {
        dayTallies[*day].countGame(won, error);
    } else {
        if (!unknownDayTally)
            unknownDayTally.emplace();
        unknownDayTally->countGame(won, error);
    }
    if (keepSeries)
        games.add(won, error, settings ? std::optional<qint64>(2 * qint64(settings->frameWidth)) : std::nullopt);
}

void PlayStatistics::countUnreadable(qint64 lineNumber) {
    if (unreadable++ == 0)
        firstUnreadable = lineNumber;
}

std::vector<KeyedTally> PlayStatistics::settingsRows() const {
    std::vector<KeyedTally> rows;
    const KeyedTally* unknown = nullptr;
    for (const KeyedTally& row : settingsTallies) {
        if (row.key == UnknownKey)
            unknown = &row;
        else
            rows.push_back(row);
    }
    if (unknown)
        rows.push_back(*unknown);
    return rows;
}

std::vector<KeyedTally> PlayStatistics::dayRows() const {
    std::vector<KeyedTally> rows;
    for (auto it = dayTallies.constBegin(); it != dayTallies.constEnd(); ++it)
        rows.push_back({it.key().toString(Qt::ISODate), it.value()});
    if (unknownDayTally)
        rows.push_back({UnknownKey, *unknownDayTally});
    return rows;
}
