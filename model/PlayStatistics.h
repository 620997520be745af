#pragma once
// The figures of a whole journal, fed with its readable lines in order: the
// runs (a player's name and the day it was settled), the settings applied and
// the results; unreadable lines are only counted. Results before any run
// belong to the player UnnamedPlayer; settings carry over from run to run.
// With a player given, only that player's runs and results count.
#include "model/GameSeries.h"
#include "model/GameSettings.h"
#include "model/PlayTally.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct KeyedTally {
    QString key;
    PlayTally tally;
};

class PlayStatistics {
public:
    explicit PlayStatistics(std::optional<QString> onlyPlayer = std::nullopt, bool keepSeries = false);

    void beginRun(const QString& player, std::optional<QDate> day);
    // None: a settings line that could not be read; the settings are unknown from there on.
    void applySettings(std::optional<GameSettings> settings);
    // `error` is that of a lost game; ignored for a won one.
    void countGame(bool won, qint32 error);
    void countUnreadable(qint64 lineNumber);

    const PlayTally& all() const { return total; }
    // In order of first appearance.
    const std::vector<KeyedTally>& players() const { return playerTallies; }
    // In order of first appearance, "unknown" last.
    std::vector<KeyedTally> settingsRows() const;
    // Ascending by date, "unknown" last; keys in ISO form.
    std::vector<KeyedTally> dayRows() const;
    // Every player of the journal in order of first appearance, whatever the selection.
    const QStringList& playerNames() const { return names; }
    qint64 unreadableLines() const { return unreadable; }
    qint64 firstUnreadableLine() const { return firstUnreadable; }  // 0 when none
    // Filled only when asked for at construction.
    const GameSeries& series() const { return games; }

    static const QString UnnamedPlayer;  // "(без имени)"
    static const QString UnknownKey;     // "unknown"

private:
    // The row of `key`, added at the end when it is new.
    static qsizetype rowOf(std::vector<KeyedTally>& rows, QHash<QString, qsizetype>& index, const QString& key);
    void noteName(const QString& player);
    // The rows the next game counts in, looked up once a run or a settings
    // line rather than once a game.
    struct CurrentRows {
        std::optional<qsizetype> player;
        std::optional<qsizetype> settings;
        PlayTally* day = nullptr;
    };

    std::optional<QString> selectedPlayer;
    bool keepSeries;
    QString player;
    bool counted = true;  // whether the current player's games count
    std::optional<QDate> day;
    std::optional<GameSettings> settings;
    CurrentRows current;

    PlayTally total;
    std::vector<KeyedTally> playerTallies;
    QHash<QString, qsizetype> playerIndex;
    std::vector<KeyedTally> settingsTallies;
    QHash<QString, qsizetype> settingsIndex;
    QMap<QDate, PlayTally> dayTallies;
    std::optional<PlayTally> unknownDayTally;
    QStringList names;
    QHash<QString, bool> namesSeen;
    qint64 unreadable = 0;
    qint64 firstUnreadable = 0;
    GameSeries games;
};
