// Whole games, driven tick by tick and click by click.
#include "GameFixture.h"
#include "model/StatusTexts.h"
#include "support/Modal.h"
#include "ui/FieldView.h"
#include "ui/Texts.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QRgb Blue = qRgb(0, 0, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb White = qRgb(255, 255, 255);

// ticksPlayed is the number of ticks expected before the game leaves the loop in the test. It
// equals ticksBeforeClick when a click decides, and tells when the game ended by itself when that
// is -1.
struct GameCase {
    const char* name;
    qint32 squareSize;
    qint32 frameWidth;
    int ticksBeforeClick;  // -1: no second click, the game decides itself
    int ticksPlayed;
    GamePhase phase;
    qint32 error;
    QString journalLine;
};

void PrintTo(const GameCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture is already a Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class WholeGame : public ShownGameWindow, public ::testing::WithParamInterface<GameCase> {};

}  // namespace

TEST_P(WholeGame, StateResultAndJournalLine) {
    const GameCase& c = GetParam();
    startShrinking(c.squareSize, c.frameWidth);
    int ticked = 0;
    // Stops after the wanted number of ticks or as soon as the game decides itself. Since ticked
    // starts at 0, it never equals -1, so that row runs until the phase changes.
    while (played().phase() == GamePhase::Shrinking && ticked != c.ticksBeforeClick) {
        window->onTick();
        ++ticked;
    }
    if (c.ticksBeforeClick >= 0)
        window->onFieldPressed();
    EXPECT_EQ(ticked, c.ticksPlayed);
    EXPECT_EQ(played().phase(), c.phase);
    EXPECT_EQ(played().error(), c.error);
    EXPECT_EQ(journalLines(), QStringList{c.journalLine});
    // Back at 100 from the 50 that startShrinking put into the settings: a decided game no longer
    // ticks at the shrinking pace.
    EXPECT_EQ(window->tickTimer().interval(), 100);
}

// After n ticks the red side is 500 - 2n, and with square 150 and frame 5 the blue band covers
// sides 140 to 150. So 175 ticks give 150 and win; 181 give 138, 2 below the band; 174 give 152,
// hence 150 - 152 = -2; and 245 give 10, hence 140 - 10 = 130.
INSTANTIATE_TEST_SUITE_P(Game, WholeGame,
                         // The band rule itself is the rules' table (tests/model); these rows check
                         // that the window carries each kind of result to its state and journal line.
                         ::testing::Values(GameCase{"sameSizeWins", 150, 5, 175, 175, GamePhase::Won, 0,
                                                    QStringLiteral("   Победа!")},
                                           GameCase{"belowTheBandLoses", 150, 5, 181, 181, GamePhase::Lost, 2,
                                                    QStringLiteral("   Поражение! Ошибка 2 пикселов!")},
                                           GameCase{"largerThanTheSquareLoses", 150, 5, 174, 174, GamePhase::Lost, -2,
                                                    QStringLiteral("   Поражение! Ошибка -2 пикселов!")},
                                           GameCase{"tickReachingTenClicksItself", 150, 5, -1, 245, GamePhase::Lost,
                                                    130, QStringLiteral("   Поражение! Ошибка 130 пикселов!")}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ShownGameWindow, TheTickThatClicksItselfAlsoShowsTheResult) {
    startShrinking(150, 5);
    // The red side is now 500 - 488 = 12, one tick short of the 10 at which the game decides
    // itself.
    ticks(244);
    EXPECT_EQ(played().phase(), GamePhase::Shrinking);
    window->onTick();
    EXPECT_EQ(played().phase(), GamePhase::Lost);
    EXPECT_EQ(window->statusLabel().caption(), QStringLiteral("Вася!\rВы проиграли!"));
    // The defeat texts are on the field already: red boxes at the top left.
    EXPECT_EQ(fieldPicture().pixel(5, 0), Red);
    EXPECT_EQ(fieldPicture().pixel(5, 30), Red);
}

TEST_F(ShownGameWindow, TheDecidingClickShowsBothSquaresTogether) {
    startShrinking(150, 5);
    // Side 144 covers 178 to 321, so the outer part of the blue band, 175 to 177, stays visible
    // beside the red.
    ticks(178);  // red side 144: inside the blue band
    window->onFieldPressed();
    // A reference, not a copy: the checks after the second game read the picture as it is by then.
    const QImage& field = fieldPicture();
    EXPECT_EQ(field.pixel(176, 250), Blue);
    EXPECT_EQ(field.pixel(178, 250), Red);
    EXPECT_EQ(field.pixel(250, 250), Red);

    startShrinking(150, 5);
    // Side 160 covers 170 to 329 and so surrounds the frame. The white centre shows that the
    // larger red square does not fill the frame's inside.
    ticks(170);  // red side 160: left around the frame, whose inside is white
    window->onFieldPressed();
    EXPECT_EQ(field.pixel(172, 250), Red);
    EXPECT_EQ(field.pixel(176, 250), Blue);
    EXPECT_EQ(field.pixel(250, 250), White);
}

TEST_F(ShownGameWindow, ADecidedGameStaysUntilTheNextCommand) {
    startShrinking(150, 5);
    // Pressed before any tick, while the red side is still 500, so the error is 150 - 500 = -350.
    // The ticks and the press that follow must neither change it nor add a second journal line.
    window->onFieldPressed();
    ticks(3);
    window->onFieldPressed();
    EXPECT_EQ(played().phase(), GamePhase::Lost);
    EXPECT_EQ(played().error(), -350);
    EXPECT_EQ(journalLines().size(), 1);
}

TEST_F(ShownGameWindow, ClicksOutsideAGameChangeNothing) {
    // This tick leaves the game idle, so the press has no square to decide on.
    window->onTick();
    window->onFieldPressed();
    EXPECT_EQ(played().phase(), GamePhase::Idle);
    EXPECT_TRUE(journalLines().isEmpty());
}

TEST_F(ShownGameWindow, ShrinkingStartsOnAWhiteFieldAndMovesThePointerToTheWindowsCorner) {
    // The settings change after the window was built, so the window has to read them through a
    // reference. 37 differs from the fixture's 50 and from the usual 100, so finding it in the
    // timer proves where it came from.
    settings = {150, 5, 37};
    window->newGame();
    window->onTick();
    // Without blue here first, the white found at the same pixel after the press would prove
    // nothing.
    ASSERT_EQ(fieldPicture().pixel(175, 250), Blue);
    // Starts the pointer away from the corner, so that finding it there later is the game's doing.
    QCursor::setPos(window->frameGeometry().center());
    window->onFieldPressed();
    EXPECT_EQ(played().phase(), GamePhase::Shrinking);
    EXPECT_EQ(played().redSide(), 500);
    EXPECT_EQ(fieldPicture().pixel(175, 250), White);
    EXPECT_EQ(window->tickTimer().interval(), 37);
    EXPECT_EQ(QCursor::pos(), window->frameGeometry().topLeft());
    window->onTick();
    // One tick takes a pixel off each side: side 498 covers 1 to 498 and leaves a white border one
    // pixel wide.
    EXPECT_EQ(played().redSide(), 498);
    EXPECT_EQ(fieldPicture().pixel(0, 0), White);
    EXPECT_EQ(fieldPicture().pixel(1, 1), Red);
    EXPECT_EQ(fieldPicture().pixel(498, 498), Red);
    EXPECT_EQ(fieldPicture().pixel(499, 499), White);
}

TEST_F(ShownGameWindow, StatusTextsPerStateAndTheKeyHintOnlyOnTheIdleScreen) {
    window->newGame();
    window->onTick();
    EXPECT_EQ(window->statusLabel().caption(), QStringLiteral("Вася!\rЗапомните размер квадрата!"));
    EXPECT_EQ(window->keysHintLabel().caption(), QString()) << "only the idle screen writes the key hint";

    // Takes the game from the shown frame back to the idle state, whose texts the next tick
    // writes.
    window->openSettings();
    window->onTick();
    EXPECT_EQ(window->statusLabel().caption(), QStringLiteral("Вася!\rВыберите действие!"));
    EXPECT_EQ(window->keysHintLabel().caption(), QStringLiteral("F2 - новая игра\rF5 - параметры игры"));

    startShrinking(150, 5);
    window->onTick();
    EXPECT_EQ(window->statusLabel().caption(), QStringLiteral("Вася!\rУкажите размер квадрата!"));
    // With the tick above this makes 175, so the red side is 150 and the press wins.
    ticks(174);
    window->onFieldPressed();
    window->onTick();
    EXPECT_EQ(window->statusLabel().caption(), QStringLiteral("Вася!\rРазмер угадали верно! УРА!"));
    EXPECT_EQ(window->keysHintLabel().caption(), QStringLiteral("F2 - новая игра\rF5 - параметры игры"));
}

// The command is a pointer to a member function, so one test body can call each menu entry on the
// window directly.
struct CommandCase {
    const char* name;
    void (GameWindow::*command)();
    GamePhase phase;
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuCommandDuringAGame : public ShownGameWindow, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(MenuCommandDuringAGame, DropsItWithoutAJournalLineAndLeavesTheInterval) {
    const CommandCase& c = GetParam();
    startShrinking(150, 5, 40);
    // The red side is 460 by now and covers the centre, so the white checked there means that the
    // field was painted over.
    ticks(20);
    (window.get()->*c.command)();
    EXPECT_EQ(played().phase(), c.phase);
    EXPECT_EQ(fieldPicture().pixel(250, 250), White) << "the field is repainted blank";
    // 40 is the shrinking pace set above; dropping a game does not bring back 100, unlike deciding
    // one.
    EXPECT_EQ(window->tickTimer().interval(), 40);
    EXPECT_TRUE(journalLines().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Game, MenuCommandDuringAGame,
                         ::testing::Values(CommandCase{"newGame", &GameWindow::newGame, GamePhase::ShowingFrame},
                                           CommandCase{"settings", &GameWindow::openSettings, GamePhase::Idle},
                                           CommandCase{"help", &GameWindow::openHelp, GamePhase::Idle}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ShownGameWindow, NewGameDuringAGameRedrawsTheFrameAtTheShrinkingPaceUntilDecided) {
    startShrinking(150, 5, 40);
    window->newGame();
    // Repeating the command while the frame is awaited must leave the game in the same phase.
    window->newGame();
    EXPECT_EQ(played().phase(), GamePhase::ShowingFrame);
    window->onTick();
    EXPECT_EQ(fieldPicture().pixel(175, 250), Blue);
    EXPECT_EQ(window->tickTimer().interval(), 40);
    // The first press starts the shrinking and the second decides at once, which is what brings
    // the interval back to 100.
    window->onFieldPressed();
    window->onFieldPressed();
    EXPECT_EQ(window->tickTimer().interval(), 100);
}

TEST_F(ShownGameWindow, ExitClosesTheWindowInAnyStateAndWritesNothing) {
    startShrinking(150, 5);
    ticks(3);
    window->close();
    EXPECT_FALSE(window->isVisible());
    // Closing does not decide the game: the phase stays as it was, and so no result reaches the
    // journal.
    EXPECT_EQ(played().phase(), GamePhase::Shrinking);
    EXPECT_TRUE(journalLines().isEmpty());
}

TEST_F(ShownGameWindow, TheCommandsAnswerTheirShortcutKeys) {
    // Qt matches shortcuts against the active window, so the window is made active before the keys
    // are sent.
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_F2);
    EXPECT_EQ(played().phase(), GamePhase::ShowingFrame);
    QTest::keyClick(window.get(), Qt::Key_F1);
    // The commands that open a dialog run once the key has been answered.
    QCoreApplication::processEvents();
    EXPECT_EQ(played().phase(), GamePhase::Idle);
    QTest::keyClick(window.get(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ShownGameWindow, AZeroTickIntervalStillShrinksAndAClickDecides) {
    startShrinking(150, 5, 0);
    // The ticks come from the real timer here, as qWaitFor runs the event loop; a Qt timer with
    // interval 0 fires whenever no other events wait. Below 490 means at least six ticks, as 500 -
    // 12 = 488.
    EXPECT_TRUE(QTest::qWaitFor([this] { return played().redSide() < 490; }, 5000));
    window->onFieldPressed();
    EXPECT_EQ(played().phase(), GamePhase::Lost);
    EXPECT_EQ(journalLines().size(), 1);
}

// The name prompt: asked at the first idle tick of the shown window, once.
class GameWindowAsksTheName : public ShownGameWindow {
protected:
    // SetUp asks this after the object is fully built, so the override takes effect and the
    // player's name stays empty until the prompt.
    bool playerNamedBefore() const override { return false; }
};

TEST_F(GameWindowAsksTheName, CancelledGivesThePlayerLineOfIgrok) {
    // Set inside the callback, so that the test fails if no prompt ever opens.
    bool asked = false;
    AnswerNextModal([&asked, this](QWidget* prompt) {
        asked = true;
        EXPECT_FALSE(window->tickTimer().isActive()) << "no tick may run inside the prompt";
        prompt->close();
    });
    window->onTick();
    ASSERT_TRUE(asked);
    EXPECT_EQ(played().playerName(), QStringLiteral("Игрок"));
    EXPECT_FALSE(window->tickTimer().isActive()) << "the welcome screen is drawn: the clock rests";
    EXPECT_EQ(window->statusLabel().caption(), QStringLiteral("Игрок!\rВыберите действие!"));
    const QStringList lines = journalLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Игрок :> "))) << lines[0].toStdString();

    window->onTick();
    // Goes back to the idle screen, where the next tick would ask again if the name were not
    // already settled.
    window->openSettings();
    window->onTick();
    EXPECT_EQ(journalLines().size(), 1) << "the name is asked once per run";
}

TEST_F(GameWindowAsksTheName, TheTypedNameGreetsThePlayer) {
    AnswerNextModal([](QWidget* prompt) {
        auto* edit = prompt->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // The letters are sent as key presses carrying their text, so the edit's own typing rules
        // apply: "петя" typed in small letters is expected to come out as "Петя".
        for (const QChar letter : QStringLiteral("петя")) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
            QCoreApplication::sendEvent(edit, &press);
        }
        for (auto* button : prompt->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("OK"))
                button->click();
    });
    window->onTick();
    EXPECT_EQ(played().playerName(), QStringLiteral("Петя"));
    EXPECT_EQ(window->statusLabel().caption(), QStringLiteral("Петя!\rВыберите действие!"));
    ASSERT_EQ(journalLines().size(), 1);
    EXPECT_TRUE(journalLines()[0].startsWith(QStringLiteral("Петя :> ")));
}

TEST_F(GameWindowAsksTheName, LineBreaksInTheAnswerCannotSplitTheJournalLine) {
    AnswerNextModal([](QWidget* prompt) {
        auto* edit = prompt->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // setText puts the line breaks in without any key press, so a check on typed letters alone
        // would not stop them.
        edit->setText(QStringLiteral("Ва\r\nся"));
        for (auto* button : prompt->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("OK"))
                button->click();
    });
    window->onTick();
    EXPECT_FALSE(played().playerName().contains(QLatin1Char('\r')) ||
                 played().playerName().contains(QLatin1Char('\n')));
    ASSERT_EQ(journalLines().size(), 1);
    // Compared with the name as the game settled it, so the test does not fix what becomes of the
    // line break, just that the entry stays on one line.
    EXPECT_TRUE(journalLines()[0].startsWith(played().playerName() + QStringLiteral(" :> ")));
}

TEST_F(GameWindowAsksTheName, HiddenWindowTicksAskNothingAndDrawNothing) {
    window->hide();
    window->onTick();
    EXPECT_TRUE(played().playerName().isEmpty());
    EXPECT_EQ(window->statusLabel().caption(), NoPlayerText());
    // The welcome title's lime box would start at this pixel, so white means that the screen was
    // not drawn.
    EXPECT_EQ(fieldPicture().pixel(150, 220), White);
    EXPECT_TRUE(journalLines().isEmpty());
}

TEST_F(GameWindowAsksTheName, ALongNameOfWideLettersStaysWholeInsideTheWindow) {
    const QString name = QString(18, QChar(u'Ж'));
    // The name is settled directly, so the tick below opens no prompt.
    window->game().settlePlayerName(name);
    window->onTick();
    const TextLabel& status = window->statusLabel();
    EXPECT_EQ(status.caption(), name + QStringLiteral("!\rВыберите действие!"));
    // QRect's right() is the last column inside the rectangle, x + width - 1, hence the minus one
    // on the other side.
    EXPECT_LE(status.geometry().right(), window->centralWidget()->width() - 1) << "the \"!\" runs off the window";
    // Measured with the label's font as it stands after the tick, because a long name may have
    // narrowed it.
    EXPECT_LE(QFontMetrics(status.font()).horizontalAdvance(name + QStringLiteral("!")), status.width());

    // A short name gets the designed font back.
    window->game().settlePlayerName(QStringLiteral("Вася"));
    window->onTick();
    // The stretch is compared with that of a fresh font of the same design, so a narrowing for the
    // long name must not outlive it.
    EXPECT_EQ(window->statusLabel().font().stretch(), SansSerifFont(19).stretch());
}
