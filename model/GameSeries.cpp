/*
 * Adds one game; the band comes first, while size() is still that game's index.
 */
#include "model/GameSeries.h"

#include <cstdlib>

void GameSeries::add(bool isWin, qint32 error, std::optional<qint64> band) {
    if (bands.empty() || bands.back().band != band)
        bands.push_back({size(), band});
    absErrors.push_back(isWin ? 0u : quint32(std::abs(qint64(error))));
    won.push_back(isWin);
}
