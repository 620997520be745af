#pragma once
// Every game of a selection in journal order, compactly, for the learning
// curve: the absolute error (0 for a win) and the win band in force (the
// rules' WinBand; none where the settings are unknown), kept only where it
// changes.
#include <QtGlobal>
#include <optional>
#include <vector>

struct BandChange {
    qint64 firstGame;
    std::optional<qint64> band;
};

struct GameSeries {
    void add(bool isWin, qint32 error, std::optional<qint64> band);
    qint64 size() const { return qint64(absErrors.size()); }

    std::vector<quint32> absErrors;
    std::vector<bool> won;
    std::vector<BandChange> bands;
};
