// The language the game speaks in a run: the system's first that the game
// has a catalogue of, or the player's own pick; the game's texts and Qt's own.
#include "app/InterfaceLanguage.h"

#include "dialogs/StatisticsChart.h"
#include "game/FieldPainter.h"
#include "model/GameTitle.h"
#include "model/StatusTexts.h"
#include "storage/LanguageChoice.h"

#include "support/EnvironmentVariable.h"
#include "support/QtPrinting.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QSettings>

namespace {

// The order of the wishes decides, and languages without a catalogue are passed over: German
// before Russian gives Russian. English is the answer when wishes exist but none can be met, as
// for Ukrainian and Belarusian; Russian is the answer when there are no wishes.
TEST(LanguageForSystem, TheFirstWantedLanguageWithACatalogueRussianForNoneAskedEnglishForNoneSpoken) {
    const struct {
        QStringList wanted;
        QString language;
    } cases[] = {
        {{}, "ru"},        {{"ru_RU"}, "ru"},          {{"ru"}, "ru"},
        {{"en_GB"}, "en"}, {{"en_US", "ru_RU"}, "en"}, {{"de_DE", "ru_RU"}, "ru"},
        {{"de_DE"}, "en"}, {{"uk_UA", "be_BY"}, "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageForSystem(c.wanted), c.language) << c.wanted.join(u':').toStdString();
}

// The game's counted and Qt's own texts as the running application translates them.
QString FieldError(int pixels) {
    // Keeps what follows the last "! ", which drops the greeting with the name. The text's own
    // final "!" has no space after it and so stays.
    return FieldStepText(DefeatTexts{QStringLiteral("Zoë"), pixels}).section(QStringLiteral("! "), -1);
}
// Without a translation Qt returns the source text, "&Undo", which is also what the English test
// expects.
QString QtsUndo() {
    return QCoreApplication::translate("QLineEdit", "&Undo");
}
// How the learning curve counts its games for a screen reader.
QString ChartGames(int games) {
    // The games are all alike because only their number matters here; the count is the part of the
    // description before the first semicolon.
    StatisticsChart chart;
    GameSeries series;
    for (int game = 0; game < games; ++game)
        series.add(false, 2, 10);
    chart.setSeries(series);
    return chart.accessibleDescription().section(u';', 0, 0);
}

class InterfaceLanguage : public ::testing::Test {
protected:
    // Qt reads XDG_CONFIG_HOME once a process: each test names its own folder.
    InterfaceLanguage() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path()); }

    TempFolder config;
    // These three outrank LANG, so values from the tester's own session would override the
    // language that a test sets.
    const EnvironmentVariable language{"LANGUAGE", nullptr};
    const EnvironmentVariable all{"LC_ALL", nullptr};
    const EnvironmentVariable messages{"LC_MESSAGES", nullptr};
};

#ifndef _WIN32
TEST_F(InterfaceLanguage, AnEnglishSystemGetsEnglishWithItsPluralsAndTheOwnTextsComeBackAfter) {
    const EnvironmentVariable lang("LANG", "en_GB.UTF-8");
    {
        // Translations last as long as this object: the block ends before the title is read again,
        // and the title must then be back in Russian.
        const InterfaceTranslations translations;
        EXPECT_EQ(translations.language(), EnglishLanguage);
        EXPECT_EQ(GameTitle(), QStringLiteral("Kvadrola"));
        EXPECT_EQ(StatusText(GamePhase::Idle, QStringLiteral("Zoë")), QStringLiteral("Zoë!\rChoose what to do!"));
        EXPECT_EQ(ShownPlayerName(QStringLiteral("Игрок")), QStringLiteral("Player")) << "the journal's stand-in";
        // 1 and -1 take the singular, 6 and -12 the plural: the sign must not change the form.
        EXPECT_EQ(FieldError(1), QStringLiteral("Error: 1 pixel!"));
        EXPECT_EQ(FieldError(6), QStringLiteral("Error: 6 pixels!"));
        EXPECT_EQ(FieldError(-1), QStringLiteral("Error: -1 pixel!")) << "a press too early";
        EXPECT_EQ(FieldError(-12), QStringLiteral("Error: -12 pixels!"));
        EXPECT_EQ(QtsUndo(), QStringLiteral("&Undo"));
        EXPECT_EQ(ChartGames(21), QStringLiteral("21 games"));
    }
    EXPECT_EQ(GameTitle(), QStringLiteral("Квадрола"));
}

TEST_F(InterfaceLanguage, ARussianOrCSystemGetsTheOwnTextsAndQtsOwnInRussian) {
    // LANGUAGE is not read under the C locale.
    const std::pair<const char*, const char*> systems[] = {{"ru_RU.UTF-8", nullptr}, {"C.UTF-8", "en"}};
    for (const auto& [locale, languages] : systems) {
        const EnvironmentVariable lang("LANG", locale);
        const EnvironmentVariable wanted("LANGUAGE", languages);
        const InterfaceTranslations translations;
        EXPECT_EQ(translations.language(), RussianLanguage) << locale;
        EXPECT_EQ(GameTitle(), QStringLiteral("Квадрола")) << locale;
        // The Russian error text has a single form for every number, unlike the counted games
        // below.
        for (const int pixels : {1, 2, 5, 21, -4})
            EXPECT_EQ(FieldError(pixels), QStringLiteral("Ошибка %1 пикселов!").arg(pixels)) << locale;
        EXPECT_EQ(QtsUndo(), QStringLiteral("&Отменить действие")) << locale << ": Qt's own texts";
        // The three Russian plural forms: 21 goes with "игра", 22 with "игры", 20 and 25 with
        // "игр".
        const std::pair<int, const char*> counted[] = {
            {20, "20 игр"}, {21, "21 игра"}, {22, "22 игры"}, {25, "25 игр"}};
        for (const auto& [games, said] : counted)
            EXPECT_EQ(ChartGames(games), QString::fromUtf8(said)) << locale;
    }
}

TEST_F(InterfaceLanguage, ThePlayersPickOutweighsTheSystemAtTheNextStart) {
    const EnvironmentVariable lang("LANG", "ru_RU.UTF-8");
    ASSERT_TRUE(RememberLanguage(EnglishLanguage));
    // Each temporary object plays one start of the program: it reads the remembered pick anew and
    // is gone by the end of the statement. The pick is written to the test's own folder, not to
    // the tester's settings.
    EXPECT_EQ(InterfaceTranslations().language(), EnglishLanguage);
    ASSERT_TRUE(RememberLanguage(QString()));
    EXPECT_EQ(InterfaceTranslations().language(), RussianLanguage);
}
#endif

}  // namespace
