#pragma once
// The figures of one group of games (all of them, one player's, one settings
// triple's, one day's), gathered game by game in the order of the journal.
// Errors are kept as a histogram of absolute values, so the memory grows with
// the number of distinct errors, not with the number of games.
#include <QtGlobal>
#include <map>
#include <optional>
#include <vector>

class ErrorHistogram {
public:
    void add(quint32 absError);
    // The median in tenths of a pixel (the mean of the two middle values for
    // an even count); none without values.
    std::optional<qint64> medianTenths() const;

private:
    std::optional<quint32> valueAt(qint64 index) const;

    static constexpr quint32 CommonLimit = 1024;  // errors below it are counted in a flat table
    std::vector<qint64> common;
    std::map<quint32, qint64> rare;
    qint64 count = 0;
};

struct PlayTally {
    // A won game counts with error 0; a lost game's error is negative when the
    // press came early, positive when it came late.
    void countGame(bool won, qint32 error);

    qint64 runs = 0;
    qint64 games = 0;
    qint64 wins = 0;
    qint64 early = 0;
    qint64 late = 0;
    qint64 absErrorSum = 0;
    qint64 errorSum = 0;
    qint64 currentStreak = 0;  // wins since the last defeat
    qint64 bestStreak = 0;
    ErrorHistogram absErrors;
};
