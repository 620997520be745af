/*
 * Turns a tally's numbers into display text. Quotients are rounded in integers to tenths, and
 * TenthsText then sets the decimal point; a zero denominator travels as an empty optional and ends
 * as "-".
 */
#include "model/FigureTexts.h"

namespace {

// numerator / denominator in units of 1 / parts, rounded half away from zero.
// Whole part and remainder apart, so that `parts` times the numerator never
// has to fit: q parts + round(parts r / d).
std::optional<qint64> Rounded(qint64 numerator, qint64 denominator, qint64 parts) {
    if (denominator == 0)
        return std::nullopt;
    const qint64 n = numerator < 0 ? -numerator : numerator;
    const qint64 d = denominator < 0 ? -denominator : denominator;
    // Adding d before dividing by 2d rounds the half up, on magnitudes only; the sign returns
    // below. 200 / 3 in tenths: 66 * 10 + (2 * 10 * 2 + 3) / 6 = 660 + 7 = 667, shown as 66.7.
    const qint64 rounded = n / d * parts + (n % d * parts * 2 + d) / (2 * d);
    return (numerator < 0) != (denominator < 0) ? -rounded : rounded;
}

}  // namespace

std::optional<qint64> RoundedTenths(qint64 numerator, qint64 denominator) {
    return Rounded(numerator, denominator, 10);
}

std::optional<qint64> RoundedWhole(qint64 numerator, qint64 denominator) {
    return Rounded(numerator, denominator, 1);
}

QString TenthsText(std::optional<qint64> tenths) {
    if (!tenths)
        return QStringLiteral("-");
    const qint64 magnitude = *tenths < 0 ? -*tenths : *tenths;
    // The sign is written apart because -5 / 10 is 0 and would lose it: -5 tenths must read
    // "-0.5".
    return QStringLiteral("%1%2.%3").arg(*tenths < 0 ? "-" : "").arg(magnitude / 10).arg(magnitude % 10);
}

FigureTexts::FigureTexts(const PlayTally& tally)
    : runs(QString::number(tally.runs)),
      games(QString::number(tally.games)),
      wins(QString::number(tally.wins)),
      winPercent(TenthsText(RoundedTenths(tally.wins * 100, tally.games))),
      meanAbsError(TenthsText(RoundedTenths(tally.absErrorSum, tally.games))),
      medianAbsError(TenthsText(tally.absErrors.medianTenths())),
      early(QString::number(tally.early)),
      late(QString::number(tally.late)),
      meanError(TenthsText(RoundedTenths(tally.errorSum, tally.games))),
      bestStreak(QString::number(tally.bestStreak)),
      currentStreak(QString::number(tally.currentStreak)) {}
