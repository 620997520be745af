// The program's start-up over a folder: the files it loads, the game window's
// layout, and what a settings value beyond 64 bits does to both.
#include "app/Program.h"
#include "app/SplashWindow.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/SettingsDialog.h"
#include "game/GameWindow.h"
#include "model/GameTitle.h"
#include "model/StatusTexts.h"
#include "support/Modal.h"
#include "support/TempFolder.h"
#include "ui/FieldView.h"
#include "ui/TextLabel.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QMessageBox>

namespace {

// Starts a Program over a fresh TempFolder in each test, writing the settings file first where its
// content matters, and then inspects the windows that Program hands out. SettingsText builds that
// file around one variable value, dlina, the first of the three keys, so a value that fails there
// also keeps delta and interval from being read. Where a modal window is due, AnswerNextModal is
// registered before the step that opens it, because that step does not return until the window is
// closed.
QByteArray SettingsText(const QByteArray& squareSize) {
    return "[Программа: Квадрола]\r\n\r\n[Настройки пользователя программы]\r\ndlina=" + squareSize +
           "\r\ndelta=5\r\ninterval=50\r\n";
}

}  // namespace

TEST(ProgramStartup, TheFieldDoesNotDependOnTheSettings) {
    TempFolder folder;
    folder.write(QStringLiteral("Программа.ini"), SettingsText("900"));
    Program program(folder.path());
    GameWindow& game = program.gameWindow();
    EXPECT_EQ(game.field().size(), QSize(500, 500));
    EXPECT_EQ(game.centralWidget()->size(), QSize(800, 500));
    EXPECT_EQ(folder.read(QStringLiteral("История.txt")), QByteArray());
}

TEST(ProgramStartup, EveryWindowShowsTheGamesIconInEachDrawnSizeUpTo64) {
    TempFolder folder;
    Program program(folder.path());
    // The lists are compared in order, so a missing size, an extra one or another order fails.
    const QList<QSize> sizes{{16, 16}, {32, 32}, {48, 48}, {64, 64}};
    for (const QWidget* window : std::initializer_list<const QWidget*>{
             &program.gameWindow(), &program.splashWindow(), &program.settingsDialog(), &program.helpWindow()})
        EXPECT_EQ(window->windowIcon().availableSizes(), sizes) << window->metaObject()->className();
}

TEST(ProgramStartup, AValueBeyond64BitsIsReportedAndTheDesignedLayoutKept) {
    TempFolder folder;
    // The value is just under 10^20, above even the unsigned 64-bit limit of 18446744073709551615.
    folder.write(QStringLiteral("Программа.ini"), SettingsText("99999999999999999999"));
    QString title;
    QString text;
    bool errorIcon = false;
    AnswerNextModal([&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        // A fatal assertion leaves only this lambda and the test goes on; text then stays empty,
        // so its comparison below fails too.
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        errorIcon = box->icon() == QMessageBox::Critical;
        box->close();
    });
    Program program(folder.path());
    GameWindow& game = program.gameWindow();
    EXPECT_EQ(title, GameTitle());
    EXPECT_EQ(text, QStringLiteral("'99999999999999999999' is not a valid integer value."));
    EXPECT_TRUE(errorIcon);
    // The steps before the failure took effect ...
    EXPECT_EQ(game.windowTitle(), GameTitle());
    EXPECT_EQ(game.statusLabel().caption(), NoPlayerText());
    EXPECT_EQ(game.game().phase(), GamePhase::Idle);
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("История.txt"))));
    // ... and the layout is the designed one: the red square starts as wide as that field.
    EXPECT_EQ(game.centralWidget()->size(), QSize(862, 441));
    // With readable settings the field is 500 by 500, as the first test shows, so 593 by 401 tells
    // the two layouts apart.
    EXPECT_EQ(game.field().geometry(), QRect(0, 0, 593, 401));
    EXPECT_EQ(game.statusLabel().pos(), QPoint(600, 8));
    EXPECT_EQ(game.keysHintLabel().pos(), QPoint(600, 64));
    // The values from the failing one on were not read: the interval stays 0, which runs as 1 ms.
    game.show();
    game.newGame();
    // The tick and the press are called directly, so the result does not hang on when the 1 ms
    // timer fires.
    game.onTick();
    game.onFieldPressed();
    EXPECT_EQ(game.game().redSide(), 593);
    EXPECT_EQ(game.tickTimer().interval(), 1);
}

TEST(ProgramStartup, F5AndF1OpenTheProgramsSettingsDialogAndHelpWindowOverTheWelcomeScreen) {
    TempFolder folder;
    Program program(folder.path());
    GameWindow& game = program.gameWindow();
    game.show();
    game.game().settlePlayerName(QStringLiteral("Вася"));
    const std::pair<void (GameWindow::*)(), QWidget*> commands[] = {
        {&GameWindow::openSettings, &program.settingsDialog()},
        {&GameWindow::openHelp, &program.helpWindow()},
    };
    for (const auto& [command, window] : commands) {
        game.newGame();
        // Both variables start at values the checks below reject, so a command that opens no
        // window fails.
        QWidget* opened = nullptr;
        GamePhase phaseMeanwhile = GamePhase::ShowingFrame;
        AnswerNextModal([&](QWidget* modal) {
            opened = modal;
            phaseMeanwhile = game.game().phase();
            modal->close();
        });
        (game.*command)();
        EXPECT_EQ(opened, window);
        EXPECT_EQ(phaseMeanwhile, GamePhase::Idle);
        EXPECT_FALSE(window->isVisible());
    }
}
