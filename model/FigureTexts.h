#pragma once
// The figures of a tally as text, the same for the command line and the
// window: whole numbers as they are, percentages and means with one decimal
// rounded half away from zero, "-" for a percentage or mean of no games.
#include "model/PlayTally.h"

#include <QString>
#include <QStringList>

// numerator / denominator in tenths, rounded half away from zero; none for a zero denominator.
std::optional<qint64> RoundedTenths(qint64 numerator, qint64 denominator);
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

    // The figures of the games, from the number of games to the best streak,
    // in the order of the table's columns.
    QStringList gameColumns() const;
};
