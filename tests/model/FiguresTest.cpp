/*
 * Checks the numbers shown to the player, from single roundings up to the learning curve. The
 * first tests feed plain values to the rounding functions and the histogram. The next ones replay
 * runs, settings and games into PlayStatistics and read them back as texts, a table or a series.
 * The statistics object remembers the current player and band, so the order of those calls decides
 * where a game is counted. The last test fills a series by hand and checks the curve computed from
 * it.
 */
#include "model/FigureTexts.h"
#include "model/Game.h"
#include "model/LearningCurve.h"
#include "model/PlayStatistics.h"
#include "model/StatisticsTable.h"
#include "support/JournalFixtures.h"

#include <gtest/gtest.h>
#include <QString>
#include <tuple>

namespace {

TEST(Figures, RoundHalfAwayFromZeroToOneDecimal) {
    struct Case {
        qint64 numerator;
        qint64 denominator;
        const char* text;
    };
    // Halves go away from zero: 1/20 is 0.05 and gives 0.1, while 1/21 gives 0.0, without a minus
    // sign for -1/21. A zero denominator gives a dash, and a negative one turns the sign. The last
    // numerator, about -6.4e18, fits 64 bits but would overflow if multiplied by ten before
    // dividing.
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

// 49/2 is 24.5 and goes to 25, 122/5 is 24.4 and goes to 24. Division by zero has no result rather
// than a zero.
TEST(Figures, WholeNumbersRoundHalfAwayFromZero) {
    EXPECT_EQ(RoundedWhole(49, 2), 25);
    EXPECT_EQ(RoundedWhole(-49, 2), -25);
    EXPECT_EQ(RoundedWhole(123, 5), 25);
    EXPECT_EQ(RoundedWhole(122, 5), 24);
    EXPECT_EQ(RoundedWhole(1, 0), std::nullopt);
}

TEST(Figures, MedianTakesTheMiddleOrTheMeanOfTheTwoMiddleValues) {
    struct Case {
        std::vector<quint32> values;
        std::optional<qint64> tenths;
    };
    // Medians are in tenths, so the mean of two middle values keeps its half: 0, 0, 3, 4 gives
    // 1.5, stored as 15. Values arrive unsorted and may repeat. In the large case the middle
    // values 2 and 3000000000 give 1500000001, whose tenths no longer fit 32 bits.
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
    // The wins come in streaks of 2, 3 and 1, so the best is 3 and the current one 1.
    for (const bool won : {true, true, false, true, true, true, false, true})
        statistics.countGame(won, 3);
    EXPECT_EQ(statistics.all().bestStreak, 3);
    EXPECT_EQ(statistics.all().currentStreak, 1);
    const FigureTexts figures(statistics.players().front().tally);
    EXPECT_EQ(figures.bestStreak, QStringLiteral("3"));
    EXPECT_EQ(figures.currentStreak, QStringLiteral("1"));
    // Late games are losses with a positive error: the two losses count, the six wins passed the
    // same error 3 do not.
    EXPECT_EQ(figures.late, QStringLiteral("2"));
}

// The columns are the format every reader of the table relies on: named here
// apart from their one declaration, so that two names swapped there show.
TEST(StatisticsTable, HoldsEveryFigureInItsNamedColumn) {
    EXPECT_EQ(StatisticsTableHeader(), QStringLiteral("kind\tkey\truns\tgames\twins\twin_pct\tmean_abs_error\t"
                                                      "median_abs_error\tearly\tlate\tmean_error\tbest_streak\n"));
    // The games of JournalFixtures::DistinctFigures, none for a win.
    PlayStatistics statistics;
    // An empty entry is a win, recorded with error 0; a number is a loss by that error.
    const auto play = [&](std::initializer_list<std::optional<qint32>> games) {
        for (const std::optional<qint32>& error : games)
            statistics.countGame(!error, error.value_or(0));
    };
    statistics.beginRun(QStringLiteral("Аня"), QDate(2024, 5, 1));
    statistics.applySettings(GameSettings{150, 5, 50});
    play({-3, {}, {}, 12, {}});
    statistics.beginRun(QStringLiteral("Борис"), QDate(2024, 5, 1));
    play({-6});
    statistics.beginRun(QStringLiteral("Аня"), QDate(2024, 5, 2));
    statistics.applySettings(GameSettings{200, 3, 30});
    play({{}, {}, -7});
    // A run without a single game, so the count of runs cannot be mistaken for one derived from
    // the games.
    statistics.beginRun(QStringLiteral("Аня"), QDate(2024, 5, 2));
    EXPECT_EQ(StatisticsTable(statistics), JournalFixtures::DistinctFiguresTable);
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
    // A band entry is added when the band changes, not for each game. The first game came before
    // any settings and has no band; the second entry starts at index 1 and covers both later
    // games.
    ASSERT_EQ(series.bands.size(), 2u);
    EXPECT_EQ(series.bands[0].band, std::nullopt);
    EXPECT_EQ(series.bands[1].firstGame, 1);
    EXPECT_EQ(series.bands[1].band, WinBand(GameSettings{150, 5, 50}));
}

// Twenty-seven games: five under unknown settings, ten with a band, ten where
// no press wins (a negative frame), two with the band again.
TEST(LearningCurve, MeansEachWholeBlockSpansEachBandAndScalesToBoth) {
    GameSeries series;
    // These five errors sum to 15 and share the first block of ten with the five wins after them,
    // which gives a mean of 1.5.
    for (const qint32 error : {1, 2, 3, 4, 5})
        series.add(false, error, std::nullopt);
    for (int game = 0; game < 5; ++game)
        series.add(true, 0, 10);
    for (const qint32 error : {-24, -24, -24, -24, -22})
        series.add(false, error, 10);
    for (int game = 0; game < 10; ++game)
        series.add(false, 7, -4);
    // Two large errors in the unfinished block. If its seven games were averaged, 115/7 would be
    // about 16.4 and the scale would rise to 33.
    for (int game = 0; game < 2; ++game)
        series.add(false, 40, 10);
    const LearningCurve curve(series);
    EXPECT_TRUE(curve.drawn());
    // Blocks of 15 and 118 + 35 pixels; the last seven games make no block.
    EXPECT_EQ(curve.blockMeanTenths, std::vector<qint64>({15, 153}));
    // Only the two stretches with band 10 remain; the negative band leaves the gap from 15 to 25.
    // The end index is exclusive.
    ASSERT_EQ(curve.bands.size(), 2u);
    EXPECT_EQ(std::tuple(curve.bands[0].firstGame, curve.bands[0].endGame, curve.bands[0].band), std::tuple(5, 15, 10));
    EXPECT_EQ(std::tuple(curve.bands[1].firstGame, curve.bands[1].endGame, curve.bands[1].band),
              std::tuple(25, 27, 10));
    EXPECT_EQ(curve.scaleTop, 31);  // twice 15.3, whole

    // Under twenty games no curve; the scale is a fifth above the widest band
    // where that is higher, and 10 at least.
    GameSeries few;
    for (int game = 0; game < 19; ++game)
        few.add(true, 0, 40);
    EXPECT_FALSE(LearningCurve(few).drawn());
    // The errors are all 0, so the band decides: 40 and a fifth more is 48. With no games the
    // minimum of 10 remains.
    EXPECT_EQ(LearningCurve(few).scaleTop, 48);
    EXPECT_EQ(LearningCurve(GameSeries{}).scaleTop, 10);
}

}  // namespace
