/*
 * Checks that ParseNumber picks a number out of mixed text and fails beyond 64 bits, that MaxOf
 * and MinOf compare signed values, and that RandomBelow keeps to its range.
 */
#include "util/Errors.h"
#include "util/Numbers.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>
#include <limits>
#include <set>

namespace {

struct NumberCase {
    const char16_t* text;
    qint64 value;
};

// Characters other than 0 to 9 are skipped, and a minus counts only before the first digit: "a-5"
// gives -5 but "1-2" gives 12. Two leading minuses still make one sign, and text without digits
// gives 0.
TEST(ParseNumber, KeepsDigitsAndALeadingMinus) {
    const NumberCase cases[] = {
        {u"12a3", 123},
        {u"a-5", -5},
        {u"--5", -5},
        {u"5-", 5},
        {u"1-2", 12},
        {u" 1 2 ", 12},
        {u"007", 7},
        {u"+5", 5},
        {u"1,5", 15},
        {u"", 0},
        {u"-", 0},
        {u"abc", 0},
        {u"-abc", 0},
        {u"-0", 0},
        {u"\uFF11\uFF12", 0},  // full-width digits are not digits here
        {u"200 px", 200},
        {u"12dlina=5", 125},
        {u"9223372036854775807", std::numeric_limits<qint64>::max()},
        {u"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {u"00000000000000000000000000042", 42},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(ParseNumber(QString::fromUtf16(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

struct OverflowCase {
    const char* text;
    const char* digits;  // as the message quotes them
};

// The message quotes the number as gathered, not the text as given: the last case loses its x,
// minus, space and y and is reported as 1299999999999999999999.
TEST(ParseNumber, FailsBeyond64BitsQuotingTheDigits) {
    const OverflowCase cases[] = {
        {"9223372036854775808", "9223372036854775808"},
        {"99999999999999999999", "99999999999999999999"},
        {"-9223372036854775809", "-9223372036854775809"},
        {"x1-2 99999999999999999999y", "1299999999999999999999"},
    };
    for (const OverflowCase& c : cases) {
        try {
            ParseNumber(QString::fromLatin1(c.text));
            // Reached only when nothing was thrown, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.text << " converted";
        } catch (const ConvertError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("'%1' is not a valid integer value").arg(c.digits));
        }
    }
}

TEST(MaxOfMinOf, CompareSigned) {
    constexpr qint32 least = std::numeric_limits<qint32>::min();
    EXPECT_EQ(MaxOf({250, 500}), 500);
    EXPECT_EQ(MaxOf({0, -5}), 0);
    EXPECT_EQ(MaxOf({7}), 7);
    // With negative values alone, a maximum that started from 0 would wrongly give 0.
    EXPECT_EQ(MaxOf({least, -1, least}), -1);
    EXPECT_EQ(MinOf({250, 500}), 250);
    EXPECT_EQ(MinOf({0, -5, 3}), -5);
    EXPECT_EQ(MinOf({least, 0}), least);
}

TEST(RandomBelow, DrawsEveryValueOfTheRangeAndNoOther) {
    std::set<int> seen;
    // With 1000 even draws from ten values, the chance of missing one is negligible.
    for (int draw = 0; draw < 1000; ++draw) {
        const int value = RandomBelow(10);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 10);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 10u);
}

}  // namespace
