#pragma once
// The figures of a tally as text, the same for the command line and the
// window: whole numbers as they are, percentages and means with one decimal
// rounded half away from zero, "-" for a percentage or mean of no games.
// The figures' one order, with their names in each view, is FigureColumns.
#include "model/PlayTally.h"

#include <QString>

// numerator / denominator in tenths, rounded half away from zero; none for a zero denominator.
std::optional<qint64> RoundedTenths(qint64 numerator, qint64 denominator);
// numerator / denominator, rounded half away from zero; none for a zero denominator.
std::optional<qint64> RoundedWhole(qint64 numerator, qint64 denominator);
QString TenthsText(std::optional<qint64> tenths);

struct FigureTexts {
    explicit FigureTexts(const PlayTally& tally);

    QString runs;
    QString games;
    QString wins;
    QString winPercent;
    QString meanAbsError;
    QString medianAbsError;
    QString early;
    QString late;
    QString meanError;
    QString bestStreak;
    QString currentStreak;
};

// One figure as each view names it: its column in the tab-separated table
// (none: the table leaves it out), its caption in the window's summary, and
// its heading in the window's table by settings (none: a figure of the runs,
// not of the games, which that table leaves out). The caption and the heading
// are interface texts, translated where the window shows them; the column's
// name is the table's own and never translated.
struct FigureColumn {
    QString FigureTexts::*text;
    const char* tableName;
    const char* caption;
    const char* heading;
};

// Every figure, in the order of the summary and of both tables' columns.
inline constexpr FigureColumn FigureColumns[] = {
    {&FigureTexts::runs, "runs", QT_TRANSLATE_NOOP("StatisticsWindow", "Запусков"), nullptr},
    {&FigureTexts::games, "games", QT_TRANSLATE_NOOP("StatisticsWindow", "Игр"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Игр")},
    {&FigureTexts::wins, "wins", QT_TRANSLATE_NOOP("StatisticsWindow", "Побед"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Побед")},
    {&FigureTexts::winPercent, "win_pct", QT_TRANSLATE_NOOP("StatisticsWindow", "Побед, %"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Побед, %")},
    {&FigureTexts::meanAbsError, "mean_abs_error", QT_TRANSLATE_NOOP("StatisticsWindow", "Средняя ошибка, пикселов"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Средняя ошибка")},
    {&FigureTexts::medianAbsError, "median_abs_error",
     QT_TRANSLATE_NOOP("StatisticsWindow", "Медиана ошибки, пикселов"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Медиана ошибки")},
    {&FigureTexts::early, "early", QT_TRANSLATE_NOOP("StatisticsWindow", "Рано (квадрат ещё велик)"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Рано")},
    {&FigureTexts::late, "late", QT_TRANSLATE_NOOP("StatisticsWindow", "Поздно (квадрат уже мал)"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Поздно")},
    {&FigureTexts::meanError, "mean_error", QT_TRANSLATE_NOOP("StatisticsWindow", "Средняя ошибка со знаком"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Ошибка со знаком")},
    {&FigureTexts::bestStreak, "best_streak", QT_TRANSLATE_NOOP("StatisticsWindow", "Лучшая серия побед"),
     QT_TRANSLATE_NOOP("StatisticsWindow", "Лучшая серия")},
    {&FigureTexts::currentStreak, nullptr, QT_TRANSLATE_NOOP("StatisticsWindow", "Текущая серия побед"), nullptr},
};
