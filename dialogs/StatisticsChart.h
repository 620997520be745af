#pragma once
// The learning curve, drawn with QPainter: the absolute error of every game
// in journal order, the mean of each block of ten games, wins marked on the
// zero line and the win band of the settings in force (the arithmetic is
// LearningCurve's). Scales with the widget and the screen's pixel ratio; its
// text says in words what it shows.
#include "model/GameSeries.h"
#include "model/LearningCurve.h"

#include <QWidget>

class StatisticsChart : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsChart(QWidget* parent = nullptr);

    void setSeries(const GameSeries& series);
    QSize sizeHint() const override { return {560, 240}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describe();

    GameSeries games;
    LearningCurve curve{games};
};
