#include "sys/Locale.h"
#include "util/Clock.h"
#include "util/Random.h"

#include <QDateTime>
#include <QRegularExpression>
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <set>

namespace {

// The thread reads times in the named locale while this lives.
class TTimeLocale {
public:
    explicit TTimeLocale(const char* name) : Locale(newlocale(LC_TIME_MASK, name, locale_t(nullptr))) {
        if (Locale)
            Previous = uselocale(Locale);
    }
    ~TTimeLocale() {
        if (Locale) {
            uselocale(Previous);
            freelocale(Locale);
        }
    }
    bool Installed() const { return Locale != locale_t(nullptr); }

private:
    locale_t Locale;
    locale_t Previous = locale_t(nullptr);
};

struct TSeparatorCase {
    const char* Locale;
    const char* Format;  // the locale's time format, for the reader
    char16_t Separator;
};

TEST(TimeSeparator, IsOnePunctuationCharacterOfTheLocaleOrAColon) {
    const TSeparatorCase cases[] = {
        {"C", "%H:%M:%S", u':'},
        {"ru_RU.UTF-8", "%T", u':'},
        {"en_US.UTF-8", "%r", u':'},
        {"fi_FI.UTF-8", "%H.%M.%S", u'.'},
        {"nb_NO.UTF-8", "kl. %H.%M %z", u'.'},
        {"ja_JP.UTF-8", "%H時%M分%S秒", u':'},
        {"zh_CN.UTF-8", "%H时%M分%S秒", u':'},
        {"ko_KR.UTF-8", "%H시 %M분 %S초", u':'},
    };
    for (const TSeparatorCase& c : cases) {
        const TTimeLocale locale(c.Locale);
        ASSERT_TRUE(locale.Installed()) << c.Locale << " is missing (scripts/install-deps.sh installs locales-all)";
        EXPECT_EQ(QString(TimeSeparator()), QString(QChar(c.Separator))) << c.Locale << " " << c.Format;
    }
}

TEST(NowText, WritesAColonWhereTheLocaleWritesWords) {
    const TTimeLocale locale("ja_JP.UTF-8");
    ASSERT_TRUE(locale.Installed());
    const QRegularExpression form(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$"));
    EXPECT_TRUE(form.match(NowText()).hasMatch()) << NowText().toStdString();
}

TEST(NowText, IsTheLocalTimeAsDayMonthYearHoursMinutesSeconds) {
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QString text = NowText();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    const QString separator = QRegularExpression::escape(TimeSeparator());
    const QRegularExpression form(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d%1\\d\\d%1\\d\\d$").arg(separator));
    ASSERT_TRUE(form.match(text).hasMatch()) << text.toStdString();
    QString standard = text;
    standard.replace(TimeSeparator(), u':');
    const QDateTime read = QDateTime::fromString(standard, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    EXPECT_GE(read, before.addMSecs(-before.time().msec()));
    EXPECT_LE(read, after);
}

TEST(RandomBelow, DrawsEveryValueOfTheRangeAndNoOther) {
    SeedRandom();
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
