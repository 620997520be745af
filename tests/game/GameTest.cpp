// Whole games, driven tick by tick and click by click.
#include "GameFixture.h"
#include "support/Modal.h"
#include "game/StatusTexts.h"
#include "ui/FieldView.h"

#include <QCoreApplication>
#include <QCursor>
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
    QString state;
    qint32 redSize;
    QString historyLine;
};

void PrintTo(const GameCase& c, std::ostream* os) {
    *os << c.name;
}

class WholeGame : public GameWindow, public ::testing::WithParamInterface<GameCase> {};

}  // namespace

TEST_P(WholeGame, StateResultAndHistoryLine) {
    const GameCase& c = GetParam();
    StartShrinking(c.squareSize, c.frameWidth);
    int played = 0;
    while (GameState == StatePlay && played != c.ticksBeforeClick) {
        Form->Timer1Timer();
        ++played;
    }
    if (c.ticksBeforeClick >= 0)
        Form->Label1MouseDown();
    EXPECT_EQ(played, c.ticksPlayed);
    EXPECT_EQ(GameState, c.state);
    EXPECT_EQ(RedSize, c.redSize);
    EXPECT_EQ(History(), QStringList{c.historyLine});
    EXPECT_EQ(Form->Timer1->Interval(), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Game, WholeGame,
    ::testing::Values(
        GameCase{"sameSizeWins", 150, 5, 175, 175, StateWon, 0, QStringLiteral("   Победа!")},
        GameCase{"innerEdgeOfTheBandWins", 150, 5, 180, 180, StateWon, 10, QStringLiteral("   Победа!")},
        GameCase{"insideTheBandLoses", 150, 5, 181, 181, StateLost, 2,
                 QStringLiteral("   Поражение! Ошибка 2 пикселов!")},
        GameCase{"largerThanTheSquareLoses", 150, 5, 174, 174, StateLost, -2,
                 QStringLiteral("   Поражение! Ошибка -2 пикселов!")},
        GameCase{"twoClicksBeforeTheFirstShrinkingTick", 150, 5, 0, 0, StateLost, -350,
                 QStringLiteral("   Поражение! Ошибка -350 пикселов!")},
        GameCase{"tickReachingTenClicksItself", 150, 5, -1, 245, StateLost, 130,
                 QStringLiteral("   Поражение! Ошибка 130 пикселов!")},
        GameCase{"noBandWinsOnlyTheExactSize", 150, 0, 175, 175, StateWon, 0, QStringLiteral("   Победа!")},
        GameCase{"noBandOneTickLate", 150, 0, 176, 176, StateLost, 2,
                 QStringLiteral("   Поражение! Ошибка 2 пикселов!")},
        GameCase{"oddSizeInsideTheBand", 151, 5, 179, 179, StateWon, 9, QStringLiteral("   Победа!")},
        GameCase{"oddSizeBelowTheBand", 151, 5, 180, 180, StateLost, 1,
                 QStringLiteral("   Поражение! Ошибка 1 пикселов!")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameWindow, TheTickThatClicksItselfAlsoShowsTheResult) {
    StartShrinking(150, 5);
    Ticks(244);
    EXPECT_EQ(GameState, StatePlay);
    Form->Timer1Timer();
    EXPECT_EQ(GameState, StateLost);
    EXPECT_EQ(Form->Label2->Caption(), QStringLiteral("Вася!\rВы проиграли!"));
    // The defeat texts are on the field already: red boxes at the top left.
    EXPECT_EQ(Form->Label1->Picture().pixel(5, 0), Red);
    EXPECT_EQ(Form->Label1->Picture().pixel(5, 30), Red);
}

TEST_F(GameWindow, TheDecidingClickShowsBothSquaresTogether) {
    StartShrinking(150, 5);
    Ticks(178);  // red side 144: inside the blue band
    Form->Label1MouseDown();
    const QImage& field = Form->Label1->Picture();
    EXPECT_EQ(field.pixel(176, 250), Blue);
    EXPECT_EQ(field.pixel(178, 250), Red);
    EXPECT_EQ(field.pixel(250, 250), Red);

    StartShrinking(150, 5);
    Ticks(170);  // red side 160: left around the frame, whose inside is white
    Form->Label1MouseDown();
    EXPECT_EQ(field.pixel(172, 250), Red);
    EXPECT_EQ(field.pixel(176, 250), Blue);
    EXPECT_EQ(field.pixel(250, 250), White);
}

TEST_F(GameWindow, ADecidedGameStaysUntilTheNextCommand) {
    StartShrinking(150, 5);
    Form->Label1MouseDown();
    Ticks(3);
    Form->Label1MouseDown();
    EXPECT_EQ(GameState, StateLost);
    EXPECT_EQ(RedSize, -350);
    EXPECT_EQ(History().size(), 1);
}

TEST_F(GameWindow, ClicksOutsideAGameChangeNothing) {
    Form->Timer1Timer();
    Form->Label1MouseDown();
    EXPECT_EQ(GameState, StateIdle);
    EXPECT_TRUE(History().isEmpty());
}

TEST_F(GameWindow, ShrinkingStartsOnAWhiteFieldAndMovesThePointerToTheWindowsCorner) {
    SquareSize = 150;
    FrameWidth = 5;
    TickInterval = 37;
    Form->N2Click();
    Form->Timer1Timer();
    ASSERT_EQ(Form->Label1->Picture().pixel(175, 250), Blue);
    QCursor::setPos(Form->frameGeometry().center());
    Form->Label1MouseDown();
    EXPECT_EQ(GameState, StatePlay);
    EXPECT_EQ(RedSize, 500);
    EXPECT_EQ(Form->Label1->Picture().pixel(175, 250), White);
    EXPECT_EQ(Form->Timer1->Interval(), 37);
    EXPECT_EQ(QCursor::pos(), Form->frameGeometry().topLeft());
    Form->Timer1Timer();
    EXPECT_EQ(RedSize, 498);
    EXPECT_EQ(Form->Label1->Picture().pixel(0, 0), White);
    EXPECT_EQ(Form->Label1->Picture().pixel(1, 1), Red);
    EXPECT_EQ(Form->Label1->Picture().pixel(498, 498), Red);
    EXPECT_EQ(Form->Label1->Picture().pixel(499, 499), White);
}

TEST_F(GameWindow, HiddenWindowTicksDoNothing) {
    PlayerName.clear();
    Form->hide();
    Form->Timer1Timer();
    EXPECT_TRUE(PlayerName.isEmpty());
    EXPECT_EQ(Form->Label2->Caption(), NoPlayerText);
    EXPECT_EQ(Form->Label1->Picture().pixel(150, 220), White);
    EXPECT_TRUE(History().isEmpty());
}

TEST_F(GameWindow, StatusTextsPerStateAndTheKeyHintOnlyOnTheIdleScreen) {
    Form->N2Click();
    Form->Timer1Timer();
    EXPECT_EQ(Form->Label2->Caption(), QStringLiteral("Вася!\rЗапомните размер квадрата!"));
    EXPECT_EQ(Form->Label3->Caption(), QString()) << "only the idle screen writes the key hint";

    Form->N5Click();
    Form->Timer1Timer();
    EXPECT_EQ(Form->Label2->Caption(), QStringLiteral("Вася!\rВыберите действие!"));
    EXPECT_EQ(Form->Label3->Caption(), QStringLiteral("F2 - новая игра\rF5 - параметры игры"));

    StartShrinking(150, 5);
    Form->Timer1Timer();
    EXPECT_EQ(Form->Label2->Caption(), QStringLiteral("Вася!\rУкажите размер квадрата!"));
    Ticks(174);
    Form->Label1MouseDown();
    Form->Timer1Timer();
    EXPECT_EQ(Form->Label2->Caption(), QStringLiteral("Вася!\rРазмер угадали верно! УРА!"));
    EXPECT_EQ(Form->Label3->Caption(), QStringLiteral("F2 - новая игра\rF5 - параметры игры"));
}

TEST(StatusTexts, EveryStateWithAnUnsettledName) {
    const std::pair<QString, QString> cases[] = {
        {StateIdle, QStringLiteral("!\rВыберите действие!")},
        {StateShow, QStringLiteral("!\rЗапомните размер квадрата!")},
        {StatePlay, QStringLiteral("!\rУкажите размер квадрата!")},
        {StateWon, QStringLiteral("!\rРазмер угадали верно! УРА!")},
        {StateLost, QStringLiteral("!\rВы проиграли!")},
    };
    for (const auto& [state, text] : cases)
        EXPECT_EQ(StatusText(state, QString()), text) << state.toStdString();
    EXPECT_EQ(StatusText(StateIdle, QStringLiteral("%1 %s")), QStringLiteral("%1 %s!\rВыберите действие!"));
}

struct CommandCase {
    const char* name;
    void (TForm2::*command)();
    QString state;
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuCommandDuringAGame : public GameWindow, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(MenuCommandDuringAGame, DropsItWithoutAHistoryLineAndLeavesTheInterval) {
    const CommandCase& c = GetParam();
    StartShrinking(150, 5, 40);
    Ticks(20);
    (Form.get()->*c.command)();
    EXPECT_EQ(GameState, c.state);
    EXPECT_EQ(Form->Label1->Picture().pixel(250, 250), White) << "the field is repainted blank";
    EXPECT_EQ(Form->Timer1->Interval(), 40);
    EXPECT_TRUE(History().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Game, MenuCommandDuringAGame,
                         ::testing::Values(CommandCase{"newGame", &TForm2::N2Click, StateShow},
                                           CommandCase{"settings", &TForm2::N5Click, StateIdle},
                                           CommandCase{"help", &TForm2::N16Click, StateIdle}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameWindow, NewGameDuringAGameRedrawsTheFrameAtTheShrinkingPaceUntilDecided) {
    StartShrinking(150, 5, 40);
    Form->N2Click();
    Form->N2Click();
    EXPECT_EQ(GameState, StateShow);
    Form->Timer1Timer();
    EXPECT_EQ(Form->Label1->Picture().pixel(175, 250), Blue);
    EXPECT_EQ(Form->Timer1->Interval(), 40);
    Form->Label1MouseDown();
    Form->Label1MouseDown();
    EXPECT_EQ(Form->Timer1->Interval(), 100);
}

TEST_F(GameWindow, ExitClosesTheWindowInAnyStateAndWritesNothing) {
    StartShrinking(150, 5);
    Ticks(3);
    Form->N14Click();
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(GameState, StatePlay);
    EXPECT_TRUE(History().isEmpty());
}

TEST_F(GameWindow, TheCommandsAnswerTheirShortcutKeys) {
    QApplication::setActiveWindow(Form.get());
    QTest::keyClick(Form.get(), Qt::Key_F2);
    EXPECT_EQ(GameState, StateShow);
    QTest::keyClick(Form.get(), Qt::Key_F1);
    EXPECT_EQ(GameState, StateIdle);
    QTest::keyClick(Form.get(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(GameWindow, AZeroTickIntervalStillShrinksAndAClickDecides) {
    StartShrinking(150, 5, 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return RedSize < 490; }, 5000));
    Form->Label1MouseDown();
    EXPECT_EQ(GameState, StateLost);
    EXPECT_EQ(History().size(), 1);
}

// The name prompt: asked at the first idle tick of the shown window, once.
class NamePrompt : public GameWindow {
protected:
    void SetUp() override {
        GameWindow::SetUp();
        PlayerName.clear();
    }
};

TEST_F(NamePrompt, CancelledGivesThePlayerLineOfIgrok) {
    bool asked = false;
    AnswerNextModal([&asked, this](QWidget* prompt) {
        asked = true;
        EXPECT_FALSE(Form->Timer1->Enabled()) << "no tick may run inside the prompt";
        prompt->close();
    });
    Form->Timer1Timer();
    ASSERT_TRUE(asked);
    EXPECT_EQ(PlayerName, QStringLiteral("Игрок"));
    EXPECT_TRUE(Form->Timer1->Enabled());
    EXPECT_EQ(Form->Label2->Caption(), QStringLiteral("Игрок!\rВыберите действие!"));
    const QStringList history = History();
    ASSERT_EQ(history.size(), 1);
    EXPECT_TRUE(history[0].startsWith(QStringLiteral("Игрок :> "))) << history[0].toStdString();

    Form->Timer1Timer();
    Form->N5Click();
    Form->Timer1Timer();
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
    Form->Timer1Timer();
    EXPECT_EQ(PlayerName, QStringLiteral("Петя"));
    EXPECT_EQ(Form->Label2->Caption(), QStringLiteral("Петя!\rВыберите действие!"));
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
    Form->Timer1Timer();
    EXPECT_FALSE(PlayerName.contains(QLatin1Char('\r')) || PlayerName.contains(QLatin1Char('\n')));
    ASSERT_EQ(History().size(), 1);
    EXPECT_TRUE(History()[0].startsWith(PlayerName + QStringLiteral(" :> ")));
}
