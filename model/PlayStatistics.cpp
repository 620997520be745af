/*
 * Adds each counted game to four tallies: the total and the rows of its player, settings and day.
 * beginRun and applySettings forget remembered rows, and countGame looks them up again at the next
 * counted game, so a run without games adds a player row but no settings or day row. Calls must
 * follow the journal's order, since a game belongs to the latest run and settings before it.
 */
#include "model/PlayStatistics.h"

#include "model/Game.h"

#include <QStringList>
#include <utility>

const QString PlayStatistics::UnnamedPlayer = QStringLiteral("(без имени)");
const QString PlayStatistics::UnknownKey = QStringLiteral("unknown");

namespace {

QString SettingsKey(const std::optional<GameSettings>& settings) {
    if (!settings)
        return PlayStatistics::UnknownKey;
    QStringList values;
    for (const SettingOfGame& each : EverySetting)
        values.append(QString::number((*settings).*each.value));
    return values.join(QLatin1Char('/'));
}

}  // namespace

PlayStatistics::PlayStatistics(std::optional<QString> onlyPlayer, bool keepSeriesOfGames)
    : selectedPlayer(std::move(onlyPlayer)), keepSeries(keepSeriesOfGames), player(UnnamedPlayer) {
    // Games can come before any beginRun, so a selection of UnnamedPlayer counts from the start.
    counted = !selectedPlayer || *selectedPlayer == player;
}

void PlayStatistics::noteName(const QString& name) {
    if (!namesSeen.contains(name)) {
        namesSeen.insert(name, true);
        names.append(name);
    }
}

// Rows are handed out as positions, not pointers, because push_back may move the whole vector.
qsizetype PlayStatistics::rowOf(std::vector<KeyedTally>& rows, QHash<QString, qsizetype>& index, const QString& key) {
    const auto found = index.constFind(key);
    if (found != index.constEnd())
        return *found;
    index.insert(key, qsizetype(rows.size()));
    rows.push_back({key, {}});
    return qsizetype(rows.size()) - 1;
}

void PlayStatistics::beginRun(const QString& name, std::optional<QDate> runDay) {
    player = name;
    day = runDay;
    current.player.reset();
    // The settings row stays remembered, since settings carry over into the new run.
    current.day = nullptr;
    noteName(name);
    counted = !selectedPlayer || *selectedPlayer == name;
    if (!counted)
        return;
    ++total.runs;
    current.player = rowOf(playerTallies, playerIndex, name);
    ++playerTallies[size_t(*current.player)].tally.runs;
}

void PlayStatistics::applySettings(std::optional<GameSettings> applied) {
    settings = applied;
    current.settings.reset();
}

void PlayStatistics::countGame(bool won, qint32 error) {
    // Also entered for each game of a player left out by the selection, whose row is never set;
    // noteName ignores the repeats.
    if (!current.player) {
        // Games before any run: the unnamed player appears with the first of them.
        noteName(player);
        if (!counted)
            return;
        current.player = rowOf(playerTallies, playerIndex, player);
    }
    if (!counted)
        return;
    if (!current.settings)
        current.settings = rowOf(settingsTallies, settingsIndex, SettingsKey(settings));
    if (!current.day) {
        // Created only once, so later runs without a day add to the same tally.
        if (!day && !unknownDayTally)
            unknownDayTally.emplace();
        current.day = day ? &dayTallies[*day] : &*unknownDayTally;
    }
    total.countGame(won, error);
    playerTallies[size_t(*current.player)].tally.countGame(won, error);
    settingsTallies[size_t(*current.settings)].tally.countGame(won, error);
    current.day->countGame(won, error);
    if (keepSeries)
        games.add(won, error, settings ? std::optional(WinBand(*settings)) : std::nullopt);
}

void PlayStatistics::countUnreadable(qint64 lineNumber) {
    // The increment yields the old count, so only the first unreadable line is remembered.
    if (unreadable++ == 0)
        firstUnreadable = lineNumber;
}

std::vector<KeyedTally> PlayStatistics::settingsRows() const {
    std::vector<KeyedTally> rows;
    // Stays valid through the loop, as only the copy in rows grows.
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
    // QMap iterates in key order, which makes the dates ascend.
    for (auto it = dayTallies.constBegin(); it != dayTallies.constEnd(); ++it)
        rows.push_back({it.key().toString(Qt::ISODate), it.value()});
    if (unknownDayTally)
        rows.push_back({UnknownKey, *unknownDayTally});
    return rows;
}
