/*
 * Checks the local time text against clock readings taken before and after it, and the range of
 * the random draws.
 */
#include "sys/Locale.h"
#include "util/Clock.h"
#include "util/Random.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(NowText, IsTheLocalTimeAsDayMonthYearHoursMinutesSeconds) {
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QString text = NowText();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    // The separator may have a meaning of its own in a pattern, as a dot has.
    const QString separator = QRegularExpression::escape(TimeSeparator());
    const QRegularExpression form(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d%1\\d\\d%1\\d\\d$").arg(separator));
    ASSERT_TRUE(form.match(text).hasMatch()) << text.toStdString();
    QString standard = text;
    standard.replace(TimeSeparator(), u':');
    const QDateTime read = QDateTime::fromString(standard, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    // The text carries no milliseconds, so the lower bound drops its own: 12:00:04.700 becomes
    // 12:00:04.000, and a text of 12:00:04 passes.
    EXPECT_GE(read, before.addMSecs(-before.time().msec()));
    EXPECT_LE(read, after);
}

TEST(RandomBelow, DrawsEveryValueOfTheRangeAndNoOther) {
    std::set<int> seen;
    for (int draw = 0; draw < 1000; ++draw) {
        const int value = RandomBelow(10);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 10);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 10u);
}

}  // namespace
