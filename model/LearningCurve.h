#pragma once
// The arithmetic of the learning curve drawn over a series of games: the mean
// absolute error of each block of ten games, the stretches of games each win
// band was in force, and the error at the top of the scale. Means in tenths
// of a pixel, rounded as every figure is (FigureTexts).
#include "model/GameSeries.h"

#include <QtGlobal>
#include <vector>

struct BandSpan {
    qint64 firstGame;
    qint64 endGame;  // one past the last game
    qint64 band;
};

struct LearningCurve {
    explicit LearningCurve(const GameSeries& series);

    // Under this many games there is no curve, only a sentence saying so.
    static constexpr qint64 FewestGames = 20;
    static constexpr qint64 BlockSize = 10;

    bool drawn() const { return games >= FewestGames; }

    qint64 games;
    std::vector<qint64> blockMeanTenths;  // of each whole block of BlockSize games
    std::vector<BandSpan> bands;          // where the settings are known and a win is possible
    // Whole pixels: twice the largest block mean and a fifth above the widest
    // band, at least 10, so that single wild presses do not flatten the curve.
    qint64 scaleTop;
};
