// The rules of one game, played event by event without a window or a file.
#include "model/Game.h"
#include "model/StatusTexts.h"

#include <gtest/gtest.h>

namespace {

// The red square starts at the width of the field and loses 2 pixels a tick, so after n ticks its
// side is 500 - 2n. The tick counts in the cases below follow from this.
const qint32 FieldWidth = 500;

// Plays a game and gathers what its updates ask for, as a window would carry it out. The game goes
// on reading the settings it was given, so the caller's object must outlive this one and must not
// be a temporary.
struct Played {
    Game game;
    // Grows over the whole game, so a result recorded twice would show; the field steps are those
    // of the latest update only.
    QList<JournalEvent> journal;
    QList<FieldStep> lastField;
    std::optional<qint32> interval;

    Played(const GameSettings& settings) : game(settings) { game.setFieldWidth(FieldWidth); }

    void take(const GameUpdate& update) {
        journal += update.journal;
        lastField = update.field;
        // An update without an interval means that the clock keeps its present one, so the last
        // value is not cleared.
        if (update.tickInterval)
            interval = update.tickInterval;
    }
    void tick() { take(game.tick()); }
    void press() { take(game.press()); }

    // "Новая игра", the tick that shows the frame, the press that starts the shrinking.
    void startShrinking() {
        // Each step needs the one before it. Afterwards the square still has its full side of 500,
        // as no shrinking tick has run.
        take(game.newGame());
        tick();
        press();
    }
};

struct GameCase {
    const char* name;
    GameSettings settings;
    int ticksBeforePress;  // -1: no second press, the game decides itself
    int ticksPlayed;
    GamePhase phase;
    // Negative while the red square is still larger than the one to be matched, positive once it
    // is smaller. For a loss below the band it is counted from the band's inner edge, not from the
    // exact size.
    qint32 error;
    JournalEvent event;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GameCase; failures then print the case's name instead of its raw bytes.
void PrintTo(const GameCase& c, std::ostream* os) {
    *os << c.name;
}

class WholeGame : public ::testing::TestWithParam<GameCase> {};

}  // namespace

TEST_P(WholeGame, DecidesByTheBandAndRecordsTheResult) {
    const GameCase& c = GetParam();
    GameSettings settings = c.settings;
    Played played(settings);
    played.startShrinking();
    EXPECT_EQ(played.interval, c.settings.tickInterval);
    int ticks = 0;
    // With -1 the second condition never ends the loop, so it runs until a tick decides the game.
    while (played.game.phase() == GamePhase::Shrinking && ticks != c.ticksBeforePress) {
        played.tick();
        ++ticks;
    }
    if (c.ticksBeforePress >= 0)
        played.press();
    EXPECT_EQ(ticks, c.ticksPlayed);
    EXPECT_EQ(played.game.phase(), c.phase);
    EXPECT_EQ(played.game.error(), c.error);
    // One line for the whole game: starting it and showing the frame record nothing. An assertion,
    // since the entry is indexed next.
    ASSERT_EQ(played.journal.size(), 1);
    EXPECT_EQ(played.journal[0], c.event);
    EXPECT_EQ(played.interval, Game::IdleInterval);
}

// For 150 with a frame of 5 the winning sides run from 150 down to 150 - 2 * 5 = 140. After 180
// ticks the side is 140 and wins with error 10; after 181 it is 138 and loses by 2. The odd size
// 151 has its inner edge at 141, so 142 wins and 140 loses by 1. Twice the huge frame does not fit
// 32 bits. With a frame of -5 the inner edge, 160, lies above the size, so no side can win.
INSTANTIATE_TEST_SUITE_P(
    Rules, WholeGame,
    ::testing::Values(
        GameCase{"sameSizeWins", {150, 5, 50}, 175, 175, GamePhase::Won, 0, GameWon{}},
        GameCase{"innerEdgeOfTheBandWins", {150, 5, 50}, 180, 180, GamePhase::Won, 10, GameWon{}},
        GameCase{"insideTheBandWins", {150, 5, 50}, 178, 178, GamePhase::Won, 6, GameWon{}},
        GameCase{"belowTheBandLoses", {150, 5, 50}, 181, 181, GamePhase::Lost, 2, GameLost{2}},
        GameCase{"largerThanTheSquareLoses", {150, 5, 50}, 174, 174, GamePhase::Lost, -2, GameLost{-2}},
        GameCase{"twoPressesBeforeTheFirstShrinkingTick", {150, 5, 50}, 0, 0, GamePhase::Lost, -350, GameLost{-350}},
        GameCase{"tickReachingTenPressesItself", {150, 5, 50}, -1, 245, GamePhase::Lost, 130, GameLost{130}},
        GameCase{"noBandWinsOnlyTheExactSize", {150, 0, 50}, 175, 175, GamePhase::Won, 0, GameWon{}},
        GameCase{"noBandOneTickLate", {150, 0, 50}, 176, 176, GamePhase::Lost, 2, GameLost{2}},
        GameCase{"oddSizeInsideTheBand", {151, 5, 50}, 179, 179, GamePhase::Won, 9, GameWon{}},
        GameCase{"oddSizeBelowTheBand", {151, 5, 50}, 180, 180, GamePhase::Lost, 1, GameLost{1}},
        GameCase{"hugeValuesDoNotOverflow", {2147483647, 2147483647, 50}, 0, 0, GamePhase::Won, 2147483147, GameWon{}},
        GameCase{"negativeBandLosesEvenTheExactSize", {150, -5, 50}, 175, 175, GamePhase::Lost, 0, GameLost{0}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Game, TheTickThatPressesItselfDrawsTheDecisionAndTheResultAtOnce) {
    GameSettings settings{150, 5, 50};
    Played played(settings);
    played.startShrinking();
    for (int i = 0; i < 244; ++i)
        played.tick();
    // 500 - 2 * 244 = 12, one tick above the side at which the game decides itself.
    EXPECT_EQ(played.game.redSide(), 12);
    // Called on the game directly, because the whole update is examined and not only the parts
    // gathered above.
    const GameUpdate last = played.game.tick();
    // The order is the order of drawing: the shrunken square, the frame, the square again over it,
    // then the texts. A step of another kind would make std::get throw. The error 130 is the inner
    // edge 140 minus the side 10.
    ASSERT_EQ(last.field.size(), 4);
    EXPECT_EQ(std::get<RedSquare>(last.field[0]).side, 10);
    EXPECT_TRUE(std::get<RedSquare>(last.field[0]).onWhite);
    EXPECT_EQ(std::get<BlueFrame>(last.field[1]).squareSize, 150);
    EXPECT_FALSE(std::get<RedSquare>(last.field[2]).onWhite);
    EXPECT_EQ(std::get<DefeatTexts>(last.field[3]).error, 130);
    EXPECT_EQ(last.status, GamePhase::Lost);
    EXPECT_EQ(last.tickInterval, Game::IdleInterval);
    EXPECT_TRUE(last.fieldSettled) << "the result is drawn: nothing is left for the clock";
}

TEST(Game, TheSquareFollowsTheTimeEvenWhenTheClockFiresLate) {
    GameSettings settings{150, 5, 10};
    Played played(settings);
    played.startShrinking();
    EXPECT_EQ(played.game.ticksDue(0), 0);
    EXPECT_EQ(played.game.ticksDue(9), 0);
    EXPECT_EQ(played.game.ticksDue(10), 1);
    // Asking does not use ticks up: the call before returned 1 and this one 3, not 2. Only ticks
    // that were run are subtracted.
    EXPECT_EQ(played.game.ticksDue(35), 3) << "a late clock owes every interval passed";
    for (int i = 0; i < 3; ++i)
        played.tick();
    EXPECT_EQ(played.game.ticksDue(35), 0);
    EXPECT_EQ(played.game.ticksDue(40), 1);
    settings.tickInterval = 0;  // hand-edited: the clock runs every millisecond
    // An interval of 0 counts as 1 ms: 40 ticks passed, less the 3 already run.
    EXPECT_EQ(played.game.ticksDue(40), 37);
}

TEST(Game, EachPhaseTicksItsOwnPictureAndStatus) {
    GameSettings settings{150, 5, 40};
    Played played(settings);
    played.game.settlePlayerName(QStringLiteral("Вася"));

    GameUpdate idle = played.game.tick();
    ASSERT_EQ(idle.field.size(), 1);
    EXPECT_TRUE(std::holds_alternative<WelcomeScreen>(idle.field[0]));
    EXPECT_EQ(idle.status, GamePhase::Idle);
    EXPECT_TRUE(idle.showKeysHint);
    EXPECT_TRUE(idle.fieldSettled);

    const GameUpdate started = played.game.newGame();
    ASSERT_EQ(started.field.size(), 1);
    // A command changes the phase at once but only wipes the field; the picture of the new phase
    // comes with the next tick.
    EXPECT_TRUE(std::holds_alternative<WipeField>(started.field[0]));
    EXPECT_EQ(played.game.phase(), GamePhase::ShowingFrame);

    const GameUpdate frame = played.game.tick();
    EXPECT_EQ(std::get<BlueFrame>(frame.field[0]).frameWidth, 5);
    EXPECT_EQ(frame.status, GamePhase::ShowingFrame);
    EXPECT_FALSE(frame.showKeysHint);
    EXPECT_TRUE(frame.fieldSettled);

    const GameUpdate shrinking = played.game.press();
    EXPECT_TRUE(std::holds_alternative<WipeField>(shrinking.field[0]));
    EXPECT_TRUE(shrinking.pointerToWindowCorner);
    EXPECT_EQ(shrinking.tickInterval, 40);
    EXPECT_EQ(played.game.redSide(), FieldWidth);

    const GameUpdate first = played.game.tick();
    EXPECT_EQ(std::get<RedSquare>(first.field[0]).side, FieldWidth - 2);
    EXPECT_EQ(first.status, GamePhase::Shrinking);
    EXPECT_FALSE(first.fieldSettled);

    settings.squareSize = FieldWidth - 2;  // the settings are read when needed
    // One tick has brought the side to 498, which the changed setting now makes the exact size, so
    // this press wins.
    played.press();
    EXPECT_EQ(played.game.phase(), GamePhase::Won);
    const GameUpdate won = played.game.tick();
    EXPECT_EQ(std::get<VictoryTexts>(won.field[0]).playerName, QStringLiteral("Вася"));
    EXPECT_EQ(won.status, GamePhase::Won);
    EXPECT_TRUE(won.fieldSettled);
    // The press already gave the result to the journal; later ticks only draw it.
    EXPECT_TRUE(won.journal.isEmpty()) << "the result is recorded once";
}

TEST(Game, PressesOutsideAGameAndCommandsDropTheGameWithoutAJournalLine) {
    GameSettings settings{150, 5, 50};
    Played played(settings);
    // Without a game a press has nothing to decide and leaves the phase idle.
    played.press();
    EXPECT_EQ(played.game.phase(), GamePhase::Idle);
    played.startShrinking();
    played.tick();
    // Drops the game in the middle of shrinking. The second new game below drops one that has only
    // just begun.
    played.game.returnToIdle();
    EXPECT_EQ(played.game.phase(), GamePhase::Idle);
    played.press();
    played.take(played.game.newGame());
    played.take(played.game.newGame());
    EXPECT_EQ(played.game.phase(), GamePhase::ShowingFrame);
    EXPECT_TRUE(played.journal.isEmpty());
    // The 50 was set by the press that started the shrinking.
    EXPECT_EQ(played.interval, 50) << "the interval is left as it was";
}

TEST(Game, ThePlayerIsAskedOnceAndAnEmptyAnswerIsTheDefaultName) {
    // Line breaks are removed before the check for an empty name. An answer made only of them
    // therefore becomes the default, while one in the middle of a name just joins its parts.
    const struct {
        QString answer;
        QString name;
    } cases[] = {
        {QStringLiteral("Иван"), QStringLiteral("Иван")},
        {QString(), QStringLiteral("Игрок")},
        {QStringLiteral("\r\n"), QStringLiteral("Игрок")},
        {QStringLiteral("Ив\r\nан"), QStringLiteral("Иван")},
    };
    for (const auto& c : cases) {
        GameSettings settings;
        Game game(settings);
        EXPECT_TRUE(game.needsPlayerName());
        // The event for the journal and the game's own name must carry the same cleaned text.
        const JournalEvent event = game.settlePlayerName(c.answer);
        EXPECT_EQ(std::get<PlayerNamed>(event).playerName, c.name);
        EXPECT_EQ(game.playerName(), c.name);
        EXPECT_FALSE(game.needsPlayerName());
    }
}

TEST(StatusTexts, NameThePlayerAndWhatToDoInEachPhase) {
    const QString name = QStringLiteral("Вася");
    EXPECT_EQ(StatusText(GamePhase::Idle, name), QStringLiteral("Вася!\rВыберите действие!"));
    EXPECT_EQ(StatusText(GamePhase::ShowingFrame, name), QStringLiteral("Вася!\rЗапомните размер квадрата!"));
    EXPECT_EQ(StatusText(GamePhase::Shrinking, name), QStringLiteral("Вася!\rУкажите размер квадрата!"));
    EXPECT_EQ(StatusText(GamePhase::Won, name), QStringLiteral("Вася!\rРазмер угадали верно! УРА!"));
    EXPECT_EQ(StatusText(GamePhase::Lost, name), QStringLiteral("Вася!\rВы проиграли!"));
    EXPECT_EQ(StatusText(GamePhase::Lost, QString()), QStringLiteral("!\rВы проиграли!"));
    // A name that looks like a format placeholder has to appear as typed, so it must not be
    // expanded when the text is put together. An empty name keeps the exclamation mark and the
    // line break.
    EXPECT_EQ(StatusText(GamePhase::Idle, QStringLiteral("%1 %s")), QStringLiteral("%1 %s!\rВыберите действие!"));
    EXPECT_EQ(KeysHint(), QStringLiteral("F2 - новая игра\rF5 - параметры игры"));
}
