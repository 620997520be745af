/*
 * Keeps running sums, streaks and a histogram of absolute errors, from which the median is read
 * without storing the games.
 */
#include "model/PlayTally.h"

#include <cstdlib>

void ErrorHistogram::add(quint32 absError) {
    ++count;
    if (absError >= CommonLimit) {
        ++rare[absError];
        return;
    }
    if (common.size() <= absError)
        common.resize(absError + 1);
    ++common[absError];
}

std::optional<quint32> ErrorHistogram::valueAt(qint64 index) const {
    for (quint32 value = 0; value < common.size(); ++value) {
        // Uses up the index count by count: with 0 seen twice and 3 once, index 2 falls to 0, then
        // to -1 at value 3.
        index -= common[value];
        if (index < 0)
            return value;
    }
    for (const auto& [value, times] : rare) {
        index -= times;
        if (index < 0)
            return value;
    }
    return std::nullopt;
}

std::optional<qint64> ErrorHistogram::medianTenths() const {
    if (count == 0)
        return std::nullopt;
    // For 2, 4, 5, 9 the middle values are 5 and 4, giving 9 * 5 = 45 tenths.
    const qint64 upper = *valueAt(count / 2);
    const qint64 lower = count % 2 == 1 ? upper : qint64(*valueAt(count / 2 - 1));
    return (lower + upper) * 5;
}

void PlayTally::countGame(bool won, qint32 error) {
    ++games;
    const qint64 wide = won ? 0 : error;
    if (won) {
        ++wins;
        ++currentStreak;
        bestStreak = std::max(bestStreak, currentStreak);
    } else {
        currentStreak = 0;
        early += wide < 0 ? 1 : 0;
        late += wide > 0 ? 1 : 0;
    }
    absErrorSum += std::abs(wide);
    errorSum += wide;
    absErrors.add(quint32(std::abs(wide)));
}
