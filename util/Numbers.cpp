#include "util/Numbers.h"

#include "util/Errors.h"

#include <QRandomGenerator>
#include <limits>

namespace {

// What is left of a text once everything but digits and a leading minus is
// dropped; "0" when no digit remains.
QString NumberDigits(const QString& text) {
    QString kept;
    for (QChar c : text) {
        if (c.unicode() >= u'0' && c.unicode() <= u'9')
            kept += c;
        else if (c == u'-' && kept.isEmpty())
            kept += c;
    }
    if (kept.isEmpty() || kept == QStringLiteral("-"))
        return QStringLiteral("0");
    return kept;
}

}  // namespace

qint64 ParseNumber(const QString& text) {
    const QString digits = NumberDigits(text);
    const bool negative = digits.startsWith(u'-');
    // Accumulate towards the negative side, whose range is one larger, so that
    // the least 64-bit value converts too.
    qint64 value = 0;
    for (qsizetype i = negative ? 1 : 0; i < digits.size(); ++i) {
        const int digit = digits[i].unicode() - u'0';
        if (value < (std::numeric_limits<qint64>::min() + digit) / 10)
            throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(digits));
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    if (value == std::numeric_limits<qint64>::min())
        throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(digits));
    return -value;
}

qint32 MaxOf(std::initializer_list<qint32> values) {
    qint32 greatest = *values.begin();
    for (qint32 value : values)
        if (value > greatest)
            greatest = value;
    return greatest;
}

qint32 MinOf(std::initializer_list<qint32> values) {
    qint32 least = *values.begin();
    for (qint32 value : values)
        if (value < least)
            least = value;
    return least;
}

int RandomBelow(int limit) {
    return int(QRandomGenerator::global()->bounded(limit));
}
