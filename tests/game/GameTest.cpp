// Whole games, driven tick by tick and click by click.
#include "GameFixture.h"
#include "model/StatusTexts.h"
#include "support/Modal.h"
#include "ui/FieldView.h"
#include "ui/Fonts.h"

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

struct GameCase {
    const char* name;
    qint32 squareSize;
    qint32 frameWidth;
    int ticksBeforeClick;  // -1: no second click, the game decides itself
    int ticksPlayed;
    GamePhase phase;
    qint32 error;
    QString historyLine;
};

void PrintTo(const GameCase& c, std::ostream* os) {
    *os << c.name;
}

class WholeGame : public ShownGameWindow, public ::testing::WithParamInterface<GameCase> {};

}  // namespace

TEST_P(WholeGame, StateResultAndHistoryLine) {
    const GameCase& c = GetParam();
    StartShrinking(c.squareSize, c.frameWidth);
    int played = 0;
    while (Played().phase() == GamePhase::Shrinking && played != c.ticksBeforeClick) {
        Window->onTick();
        ++played;
    }
    if (c.ticksBeforeClick >= 0)
        Window->onFieldPressed();
    EXPECT_EQ(played, c.ticksPlayed);
    EXPECT_EQ(Played().phase(), c.phase);
    EXPECT_EQ(Played().error(), c.error);
    EXPECT_EQ(History(), QStringList{c.historyLine});
    EXPECT_EQ(Window->tickTimer().interval(), 100);
}

INSTANTIATE_TEST_SUITE_P(Game, WholeGame,
                         // The band rule itself is the rules' table (tests/model); these rows check
                         // that the window carries each kind of result to its state and history line.
                         ::testing::Values(GameCase{"sameSizeWins", 150, 5, 175, 175, GamePhase::Won, 0,
                                                    QStringLiteral("   Победа!")},
                                           GameCase{"insideTheBandLoses", 150, 5, 181, 181, GamePhase::Lost, 2,
                                                    QStringLiteral("   Поражение! Ошибка 2 пикселов!")},
                                           GameCase{"largerThanTheSquareLoses", 150, 5, 174, 174, GamePhase::Lost, -2,
                                                    QStringLiteral("   Поражение! Ошибка -2 пикселов!")},
                                           GameCase{"tickReachingTenClicksItself", 150, 5, -1, 245, GamePhase::Lost,
                                                    130, QStringLiteral("   Поражение! Ошибка 130 пикселов!")}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ShownGameWindow, TheTickThatClicksItselfAlsoShowsTheResult) {
    StartShrinking(150, 5);
    Ticks(244);
    EXPECT_EQ(Played().phase(), GamePhase::Shrinking);
    Window->onTick();
    EXPECT_EQ(Played().phase(), GamePhase::Lost);
    EXPECT_EQ(Window->statusLabel().caption(), QStringLiteral("Вася!\rВы проиграли!"));
    // The defeat texts are on the field already: red boxes at the top left.
    EXPECT_EQ(Field().pixel(5, 0), Red);
    EXPECT_EQ(Field().pixel(5, 30), Red);
}

TEST_F(ShownGameWindow, TheDecidingClickShowsBothSquaresTogether) {
    StartShrinking(150, 5);
    Ticks(178);  // red side 144: inside the blue band
    Window->onFieldPressed();
    const QImage& field = Field();
    EXPECT_EQ(field.pixel(176, 250), Blue);
    EXPECT_EQ(field.pixel(178, 250), Red);
    EXPECT_EQ(field.pixel(250, 250), Red);

    StartShrinking(150, 5);
    Ticks(170);  // red side 160: left around the frame, whose inside is white
    Window->onFieldPressed();
    EXPECT_EQ(field.pixel(172, 250), Red);
    EXPECT_EQ(field.pixel(176, 250), Blue);
    EXPECT_EQ(field.pixel(250, 250), White);
}

TEST_F(ShownGameWindow, ADecidedGameStaysUntilTheNextCommand) {
    StartShrinking(150, 5);
    Window->onFieldPressed();
    Ticks(3);
    Window->onFieldPressed();
    EXPECT_EQ(Played().phase(), GamePhase::Lost);
    EXPECT_EQ(Played().error(), -350);
    EXPECT_EQ(History().size(), 1);
}

TEST_F(ShownGameWindow, ClicksOutsideAGameChangeNothing) {
    Window->onTick();
    Window->onFieldPressed();
    EXPECT_EQ(Played().phase(), GamePhase::Idle);
    EXPECT_TRUE(History().isEmpty());
}

TEST_F(ShownGameWindow, ShrinkingStartsOnAWhiteFieldAndMovesThePointerToTheWindowsCorner) {
    Settings = {150, 5, 37};
    Window->newGame();
    Window->onTick();
    ASSERT_EQ(Field().pixel(175, 250), Blue);
    QCursor::setPos(Window->frameGeometry().center());
    Window->onFieldPressed();
    EXPECT_EQ(Played().phase(), GamePhase::Shrinking);
    EXPECT_EQ(Played().redSide(), 500);
    EXPECT_EQ(Field().pixel(175, 250), White);
    EXPECT_EQ(Window->tickTimer().interval(), 37);
    EXPECT_EQ(QCursor::pos(), Window->frameGeometry().topLeft());
    Window->onTick();
    EXPECT_EQ(Played().redSide(), 498);
    EXPECT_EQ(Field().pixel(0, 0), White);
    EXPECT_EQ(Field().pixel(1, 1), Red);
    EXPECT_EQ(Field().pixel(498, 498), Red);
    EXPECT_EQ(Field().pixel(499, 499), White);
}

TEST_F(ShownGameWindow, StatusTextsPerStateAndTheKeyHintOnlyOnTheIdleScreen) {
    Window->newGame();
    Window->onTick();
    EXPECT_EQ(Window->statusLabel().caption(), QStringLiteral("Вася!\rЗапомните размер квадрата!"));
    EXPECT_EQ(Window->keysHintLabel().caption(), QString()) << "only the idle screen writes the key hint";

    Window->openSettings();
    Window->onTick();
    EXPECT_EQ(Window->statusLabel().caption(), QStringLiteral("Вася!\rВыберите действие!"));
    EXPECT_EQ(Window->keysHintLabel().caption(), QStringLiteral("F2 - новая игра\rF5 - параметры игры"));

    StartShrinking(150, 5);
    Window->onTick();
    EXPECT_EQ(Window->statusLabel().caption(), QStringLiteral("Вася!\rУкажите размер квадрата!"));
    Ticks(174);
    Window->onFieldPressed();
    Window->onTick();
    EXPECT_EQ(Window->statusLabel().caption(), QStringLiteral("Вася!\rРазмер угадали верно! УРА!"));
    EXPECT_EQ(Window->keysHintLabel().caption(), QStringLiteral("F2 - новая игра\rF5 - параметры игры"));
}

struct CommandCase {
    const char* name;
    void (GameWindow::*command)();
    GamePhase phase;
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuCommandDuringAGame : public ShownGameWindow, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(MenuCommandDuringAGame, DropsItWithoutAHistoryLineAndLeavesTheInterval) {
    const CommandCase& c = GetParam();
    StartShrinking(150, 5, 40);
    Ticks(20);
    (Window.get()->*c.command)();
    EXPECT_EQ(Played().phase(), c.phase);
    EXPECT_EQ(Field().pixel(250, 250), White) << "the field is repainted blank";
    EXPECT_EQ(Window->tickTimer().interval(), 40);
    EXPECT_TRUE(History().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Game, MenuCommandDuringAGame,
                         ::testing::Values(CommandCase{"newGame", &GameWindow::newGame, GamePhase::ShowingFrame},
                                           CommandCase{"settings", &GameWindow::openSettings, GamePhase::Idle},
                                           CommandCase{"help", &GameWindow::openHelp, GamePhase::Idle}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ShownGameWindow, NewGameDuringAGameRedrawsTheFrameAtTheShrinkingPaceUntilDecided) {
    StartShrinking(150, 5, 40);
    Window->newGame();
    Window->newGame();
    EXPECT_EQ(Played().phase(), GamePhase::ShowingFrame);
    Window->onTick();
    EXPECT_EQ(Field().pixel(175, 250), Blue);
    EXPECT_EQ(Window->tickTimer().interval(), 40);
    Window->onFieldPressed();
    Window->onFieldPressed();
    EXPECT_EQ(Window->tickTimer().interval(), 100);
}

TEST_F(ShownGameWindow, ExitClosesTheWindowInAnyStateAndWritesNothing) {
    StartShrinking(150, 5);
    Ticks(3);
    Window->close();
    EXPECT_FALSE(Window->isVisible());
    EXPECT_EQ(Played().phase(), GamePhase::Shrinking);
    EXPECT_TRUE(History().isEmpty());
}

TEST_F(ShownGameWindow, TheCommandsAnswerTheirShortcutKeys) {
    QApplication::setActiveWindow(Window.get());
    QTest::keyClick(Window.get(), Qt::Key_F2);
    EXPECT_EQ(Played().phase(), GamePhase::ShowingFrame);
    QTest::keyClick(Window.get(), Qt::Key_F1);
    // The commands that open a dialog run once the key has been answered.
    QCoreApplication::processEvents();
    EXPECT_EQ(Played().phase(), GamePhase::Idle);
    QTest::keyClick(Window.get(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(Window->isVisible());
}

TEST_F(ShownGameWindow, AZeroTickIntervalStillShrinksAndAClickDecides) {
    StartShrinking(150, 5, 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Played().redSide() < 490; }, 5000));
    Window->onFieldPressed();
    EXPECT_EQ(Played().phase(), GamePhase::Lost);
    EXPECT_EQ(History().size(), 1);
}

// The name prompt: asked at the first idle tick of the shown window, once.
class NamePrompt : public ShownGameWindow {
protected:
    bool PlayerNamedBefore() const override { return false; }
};

TEST_F(NamePrompt, CancelledGivesThePlayerLineOfIgrok) {
    bool asked = false;
    AnswerNextModal([&asked, this](QWidget* prompt) {
        asked = true;
        EXPECT_FALSE(Window->tickTimer().isActive()) << "no tick may run inside the prompt";
        prompt->close();
    });
    Window->onTick();
    ASSERT_TRUE(asked);
    EXPECT_EQ(Played().playerName(), QStringLiteral("Игрок"));
    EXPECT_FALSE(Window->tickTimer().isActive()) << "the welcome screen is drawn: the clock rests";
    EXPECT_EQ(Window->statusLabel().caption(), QStringLiteral("Игрок!\rВыберите действие!"));
    const QStringList history = History();
    ASSERT_EQ(history.size(), 1);
    EXPECT_TRUE(history[0].startsWith(QStringLiteral("Игрок :> "))) << history[0].toStdString();

    Window->onTick();
    Window->openSettings();
    Window->onTick();
    EXPECT_EQ(History().size(), 1) << "the name is asked once per run";
}

TEST_F(NamePrompt, TheTypedNameGreetsThePlayer) {
    AnswerNextModal([](QWidget* prompt) {
        auto* edit = prompt->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        for (const QChar letter : QStringLiteral("петя")) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
            QCoreApplication::sendEvent(edit, &press);
        }
        for (auto* button : prompt->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("OK"))
                button->click();
    });
    Window->onTick();
    EXPECT_EQ(Played().playerName(), QStringLiteral("Петя"));
    EXPECT_EQ(Window->statusLabel().caption(), QStringLiteral("Петя!\rВыберите действие!"));
    ASSERT_EQ(History().size(), 1);
    EXPECT_TRUE(History()[0].startsWith(QStringLiteral("Петя :> ")));
}

TEST_F(NamePrompt, LineBreaksInTheAnswerCannotSplitTheHistoryLine) {
    AnswerNextModal([](QWidget* prompt) {
        auto* edit = prompt->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setText(QStringLiteral("Ва\r\nся"));
        for (auto* button : prompt->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("OK"))
                button->click();
    });
    Window->onTick();
    EXPECT_FALSE(Played().playerName().contains(QLatin1Char('\r')) ||
                 Played().playerName().contains(QLatin1Char('\n')));
    ASSERT_EQ(History().size(), 1);
    EXPECT_TRUE(History()[0].startsWith(Played().playerName() + QStringLiteral(" :> ")));
}

TEST_F(NamePrompt, HiddenWindowTicksAskNothingAndDrawNothing) {
    Window->hide();
    Window->onTick();
    EXPECT_TRUE(Played().playerName().isEmpty());
    EXPECT_EQ(Window->statusLabel().caption(), NoPlayerText);
    EXPECT_EQ(Field().pixel(150, 220), White);
    EXPECT_TRUE(History().isEmpty());
}

TEST_F(NamePrompt, ALongNameOfWideLettersStaysWholeInsideTheWindow) {
    const QString name = QString(18, QChar(u'Ж'));
    Window->game().settlePlayerName(name);
    Window->onTick();
    const TextLabel& status = Window->statusLabel();
    EXPECT_EQ(status.caption(), name + QStringLiteral("!\rВыберите действие!"));
    EXPECT_LE(status.geometry().right(), Window->centralWidget()->width() - 1) << "the \"!\" runs off the window";
    EXPECT_LE(QFontMetrics(status.font()).horizontalAdvance(name + QStringLiteral("!")), status.width());

    // A short name gets the designed font back.
    Window->game().settlePlayerName(QStringLiteral("Вася"));
    Window->onTick();
    EXPECT_EQ(Window->statusLabel().font().stretch(), SansSerifFont(19).stretch());
}
