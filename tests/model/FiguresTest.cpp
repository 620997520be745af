#include "model/FigureTexts.h"
#include "model/PlayStatistics.h"

#include <gtest/gtest.h>
#include <QString>

namespace {

TEST(Figures, RoundHalfAwayFromZeroToOneDecimal) {
    struct Case {
        qint64 numerator;
        qint64 denominator;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "-"},      {1, 3, "0.3"},
        {2, 3, "0.7"},    {1, 20, "0.1"},
        {-1, 20, "-0.1"}, {1, 21, "0.0"},
        {-1, 21, "0.0"},  {7, 4, "1.8"},
        {-7, 4, "-1.8"},  {100, 1, "100.0"},
        {5, -4, "-1.3"},  {-5, -4, "1.3"},
        {200, 3, "66.7"}, {-2147483648LL * 3000000000LL, 3000000000LL, "-2147483648.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TenthsText(RoundedTenths(c.numerator, c.denominator)), QString::fromLatin1(c.text))
            << c.numerator << "/" << c.denominator;
}

TEST(Figures, MedianTakesTheMiddleOrTheMeanOfTheTwoMiddleValues) {
    struct Case {
        std::vector<quint32> values;
        std::optional<qint64> tenths;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{5}, 50},
        {{12, 0, 5}, 50},
        {{0, 0, 3, 4}, 15},
        {{4000000000u, 1, 3000000000u, 2}, 15000000010},  // beyond the flat table
        {{2000, 1000, 3000}, 20000},
    };
    for (const Case& c : cases) {
        ErrorHistogram histogram;
        for (const quint32 value : c.values)
            histogram.add(value);
        EXPECT_EQ(histogram.medianTenths(), c.tenths);
    }
}

TEST(Figures, StreaksFollowTheOrderOfThePlayersGames) {
    PlayStatistics statistics;
    statistics.beginRun(QStringLiteral("А"), QDate(2024, 1, 1));
    for (const bool won : {true, true, false, true, true, true, false, true})
        statistics.countGame(won, 3);
    EXPECT_EQ(statistics.all().bestStreak, 3);
    EXPECT_EQ(statistics.all().currentStreak, 1);
    const FigureTexts figures(statistics.players().front().tally);
    EXPECT_EQ(figures.bestStreak, QStringLiteral("3"));
    EXPECT_EQ(figures.currentStreak, QStringLiteral("1"));
    EXPECT_EQ(figures.late, QStringLiteral("2"));
}

TEST(Figures, SeriesKeepEachGameAndTheBandInForce) {
    PlayStatistics statistics(std::nullopt, true);
    statistics.countGame(false, -4);
    statistics.applySettings(GameSettings{150, 5, 50});
    statistics.countGame(true, 0);
    statistics.countGame(false, 9);
    const GameSeries& series = statistics.series();
    EXPECT_EQ(series.absErrors, std::vector<quint32>({4, 0, 9}));
    EXPECT_EQ(series.won, std::vector<bool>({false, true, false}));
    ASSERT_EQ(series.bands.size(), 2u);
    EXPECT_EQ(series.bands[0].band, std::nullopt);
    EXPECT_EQ(series.bands[1].firstGame, 1);
    EXPECT_EQ(series.bands[1].band, 10);
}

}  // namespace
