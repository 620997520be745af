#pragma once
// The learning curve, drawn with QPainter: the absolute error of every game
// in journal order, the mean of each block of ten games, wins marked on the
// zero line and the win band of the settings in force. Scales with the
// widget and the screen's pixel ratio; its text says in words what it shows.
#include "model/GameSeries.h"

#include <QWidget>

class StatisticsChart : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsChart(QWidget* parent = nullptr);

    void setSeries(const GameSeries& series);
    QSize sizeHint() const override { return {560, 240}; }

    // Under this many games there is no curve, only a sentence saying so.
    static constexpr qint64 FewestGames = 20;
    static constexpr qint64 BlockSize = 10;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describe();

    GameSeries games;
    std::vector<double> blockMeans;  // of each whole block of BlockSize games
};
