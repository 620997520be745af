#include "dialogs/StatisticsChart.h"

#include "model/FigureTexts.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

const QColor ErrorColour(150, 150, 150);
const QColor MeanColour(0, 70, 200);
const QColor WinColour(0, 140, 0);
const QColor BandColour(200, 220, 255);
constexpr int Margin = 36;

}  // namespace

StatisticsChart::StatisticsChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Кривая обучения"));
    setMinimumSize(320, 160);
    setFocusPolicy(Qt::TabFocus);
    describe();
}

void StatisticsChart::setSeries(const GameSeries& series) {
    games = series;
    curve = LearningCurve(games);
    describe();
    update();
}

// What a screen reader says for the picture.
void StatisticsChart::describe() {
    if (!curve.drawn()) {
        setAccessibleDescription(
            tr("Слишком мало игр для кривой: нужно не меньше %1.").arg(LearningCurve::FewestGames));
        return;
    }
    setAccessibleDescription(
        tr("%n игр; средняя ошибка первых %1 игр %2, последних %1 игр %3 пикселов.",
           "the learning curve for a screen reader: the games, then the mean errors of the first and last blocks",
           int(games.size()))
            .arg(LearningCurve::BlockSize)
            .arg(TenthsText(curve.blockMeanTenths.front()), TenthsText(curve.blockMeanTenths.back())));
}

void StatisticsChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    if (!curve.drawn()) {
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, accessibleDescription());
        return;
    }
    const QRectF plot = QRectF(rect()).adjusted(Margin, Margin / 2, -Margin / 2, -Margin);
    // Errors above the scale stand at its top edge.
    const double top = double(curve.scaleTop);
    const double count = double(games.size());
    const auto x = [&](double game) { return plot.left() + plot.width() * game / count; };
    const auto y = [&](double error) { return plot.bottom() - plot.height() * std::min(error, top) / top; };

    for (const BandSpan& span : curve.bands)
        painter.fillRect(QRectF(QPointF(x(double(span.firstGame)), y(double(span.band))),
                                QPointF(x(double(span.endGame)), plot.bottom())),
                         BandColour);

    // One stroke a pixel column: the range of the errors that fall into it.
    const int columns = std::max(1, int(plot.width()));
    std::vector<quint32> lowest(size_t(columns), UINT32_MAX), highest(size_t(columns), 0);
    std::vector<bool> anyWin(size_t(columns), false);
    for (qint64 game = 0; game < games.size(); ++game) {
        const size_t column = size_t(std::min<qint64>(columns - 1, game * columns / games.size()));
        const quint32 error = games.absErrors[size_t(game)];
        if (games.won[size_t(game)]) {
            anyWin[column] = true;
            continue;
        }
        lowest[column] = std::min(lowest[column], error);
        highest[column] = std::max(highest[column], error);
    }
    painter.setPen(QPen(ErrorColour, 3, Qt::SolidLine, Qt::RoundCap));
    for (int column = 0; column < columns; ++column) {
        const double at = plot.left() + column + 0.5;
        const quint32 low = lowest[size_t(column)];
        const quint32 high = highest[size_t(column)];
        // A line of no length draws nothing: one error is a dot.
        if (low == high)
            painter.drawPoint(QPointF(at, y(low)));
        else if (low < high)
            painter.drawLine(QPointF(at, y(low)), QPointF(at, y(high)));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(WinColour);
    for (int column = 0; column < columns; ++column)
        if (anyWin[size_t(column)])
            painter.drawEllipse(QPointF(plot.left() + column + 0.5, plot.bottom()), 2.5, 2.5);

    QPainterPath means;
    for (size_t block = 0; block < curve.blockMeanTenths.size(); ++block) {
        const QPointF point(x((double(block) + 0.5) * LearningCurve::BlockSize),
                            y(double(curve.blockMeanTenths[block]) / 10));
        if (block == 0)
            means.moveTo(point);
        else
            means.lineTo(point);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(MeanColour, 2));
    painter.drawPath(means);

    painter.setPen(QPen(palette().color(QPalette::Text), 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    const QFontMetrics metrics = fontMetrics();
    painter.drawText(QRectF(0, plot.top() - metrics.height() / 2.0, Margin - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QString::number(curve.scaleTop));
    painter.drawText(QRectF(0, plot.bottom() - metrics.height() / 2.0, Margin - 4, metrics.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    painter.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), Margin - 2), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("1"));
    painter.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), Margin - 2), Qt::AlignRight | Qt::AlignTop,
                     QString::number(games.size()));
    painter.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), Margin - 2), Qt::AlignHCenter | Qt::AlignTop,
                     tr("игры по порядку; синяя линия — средняя ошибка по %1 играм").arg(LearningCurve::BlockSize));
}
