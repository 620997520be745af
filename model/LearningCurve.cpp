/*
 * Reduces a series to what a learning curve plots: the mean error of each block, the spans of
 * games under one win band, and a scale top with room above both.
 */
#include "model/LearningCurve.h"

#include "model/FigureTexts.h"

#include <algorithm>

namespace {

constexpr qint64 LowestScaleTop = 10;

}  // namespace

LearningCurve::LearningCurve(const GameSeries& series) : games(series.size()), scaleTop(LowestScaleTop) {
    // Games after the last full block get no mean.
    for (qint64 start = 0; start + BlockSize <= games; start += BlockSize) {
        qint64 sum = 0;
        for (qint64 game = start; game < start + BlockSize; ++game)
            sum += series.absErrors[size_t(game)];
        blockMeanTenths.push_back(*RoundedTenths(sum, BlockSize));
        scaleTop = std::max(scaleTop, *RoundedWhole(2 * sum, BlockSize));
    }
    for (size_t i = 0; i < series.bands.size(); ++i) {
        const BandChange& change = series.bands[i];
        if (!change.band || *change.band <= 0)
            continue;
        const qint64 end = i + 1 < series.bands.size() ? series.bands[i + 1].firstGame : games;
        bands.push_back({change.firstGame, end, *change.band});
        // A fifth above the band: 20 asks for 24.
        scaleTop = std::max(scaleTop, *RoundedWhole(*change.band * 6, 5));
    }
}
