// The game window's creation, layout and menu.
#include "GameFixture.h"
#include "model/StatusTexts.h"
#include "ui/FieldView.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWindow>

// Everything here is read straight from the widgets, with no tick run by the test, so these are
// the values the window is created with. The texts sit in the 300 pixels to the right of the
// field: 500 of the 800 belong to the field and the labels start at x = 504.
TEST_F(ShownGameWindow, CreationLaysOutA500FieldInAn800By500ClientArea) {
    EXPECT_EQ(window->centralWidget()->size(), QSize(800, 500));
    // The menu bar takes its height from outside the client area: the central widget begins right
    // under it and keeps its full 500 pixels.
    EXPECT_EQ(window->centralWidget()->mapTo(window.get(), QPoint(0, 0)).y(), window->menuBar()->height());
    EXPECT_EQ(window->field().geometry(), QRect(0, 0, 500, 500));
    EXPECT_EQ(window->statusLabel().pos(), QPoint(504, 8));
    EXPECT_EQ(window->keysHintLabel().pos(), QPoint(504, 64));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Квадрола"));
    EXPECT_EQ(played().phase(), GamePhase::Idle);
    EXPECT_EQ(window->tickTimer().interval(), 100);
    EXPECT_TRUE(window->tickTimer().isActive());
}

// The window is built behind the splash: until it is shown its clock wakes nobody.
TEST_F(ShownGameWindow, TheClockRunsOnlyWhileTheWindowIsShown) {
    // The temporary window lives until the end of this statement and shares the fixture's settings
    // and journal; the fixture's own window is not touched.
    EXPECT_FALSE(GameWindow(settings, journal).tickTimer().isActive()) << "a window never shown";
    window->hide();
    EXPECT_FALSE(window->tickTimer().isActive()) << "a hidden window";
    window->show();
    EXPECT_TRUE(window->tickTimer().isActive()) << "shown again";
    EXPECT_EQ(window->tickTimer().interval(), 100);
}

// A tick that would draw what the field already shows is not run: the clock
// rests on the welcome screen, with the frame shown and after a decided game,
// and the next press, key or command wakes it.
TEST_F(ShownGameWindow, TheClockRestsWhileTheFieldHasNothingNewToShow) {
    // A lambda, so that every expectation reads the timer's state anew.
    const auto clockRuns = [this] { return window->tickTimer().isActive(); };
    // Ticks are called directly instead of waiting for the timer, so the result does not depend on
    // real time.
    window->onTick();
    EXPECT_FALSE(clockRuns()) << "welcome screen";
    // The reference picture is taken only after a tick has drawn the welcome screen; the two later
    // comparisons need it complete.
    const QImage welcome = fieldPicture();
    // A press on the welcome screen starts no game, yet it wakes the clock for one tick. That tick
    // must leave the same picture and put the clock to rest again.
    window->onFieldPressed();
    EXPECT_TRUE(clockRuns()) << "a press on the welcome screen";
    window->onTick();
    EXPECT_FALSE(clockRuns());
    EXPECT_EQ(fieldPicture(), welcome);

    window->newGame();
    EXPECT_TRUE(clockRuns()) << "F2";
    window->onTick();
    EXPECT_FALSE(clockRuns()) << "frame shown";
    window->onFieldPressed();
    EXPECT_TRUE(clockRuns()) << "shrinking";
    // The second press decides the game with no shrinking tick in between. The press itself leaves
    // drawing the texts to the next tick, so stopping the clock here would lose them.
    window->onFieldPressed();
    EXPECT_TRUE(clockRuns()) << "decided: the result's texts are still to be drawn";
    window->onTick();
    EXPECT_FALSE(clockRuns()) << "game decided";

    window->openHelp();
    EXPECT_TRUE(clockRuns()) << "back on the wiped welcome screen after the help window";
    window->onTick();
    EXPECT_EQ(fieldPicture(), welcome);
    EXPECT_FALSE(clockRuns());
    // The clock was resting before the window was hidden, so showing the window has to start it
    // even when the field is settled.
    window->hide();
    window->show();
    EXPECT_TRUE(clockRuns()) << "shown again";
}

// Nothing here runs the event loop or calls a tick, so the labels hold their initial texts and the
// field is still blank white.
TEST_F(ShownGameWindow, UntilTheFirstTickNoPlayerIsNamed) {
    EXPECT_EQ(window->statusLabel().caption(), NoPlayerText());
    EXPECT_EQ(window->keysHintLabel().caption(), QString());
    EXPECT_EQ(window->statusLabel().palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(window->keysHintLabel().palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(fieldPicture().pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(ShownGameWindow, CannotBeResizedOrMaximised) {
    // Equal minimum and maximum sizes are what fixes the window's size.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    // Asked anyway, as Qt's own title bar on Wayland asks it: taken back.
    window->windowHandle()->setWindowStates(Qt::WindowMaximized);
    // The window system answers a state change later, through events, so the test keeps processing
    // them until the maximised state is gone or the wait times out.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !(window->windowHandle()->windowStates() & Qt::WindowMaximized); }));
}

TEST_F(ShownGameWindow, IsCentredOnTheScreenWhenShown) {
    const QPoint offCentre = window->frameGeometry().center() - window->screen()->geometry().center();
    // Centres are whole pixels, so rounding may shift each axis by one; a Manhattan length of 2
    // allows just that.
    EXPECT_LE(offCentre.manhattanLength(), 2);
}

TEST_F(ShownGameWindow, TheMenuAsDesigned) {
    // Menus and commands are looked up by object name, which makes those names part of what the
    // window must keep. The comparisons below are of pointers, so they check identity and order,
    // not only captions.
    const auto menu = [this](const char* name) { return window->findChild<QMenu*>(QLatin1String(name)); };
    const auto action = [this](const char* name) { return window->findChild<QAction*>(QLatin1String(name)); };
    QMenu* game = menu("gameMenu");
    QMenu* help = menu("helpMenu");
    const QList<QAction*> top = window->menuBar()->actions();
    // An assertion rather than an expectation, because the lines below index the list.
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->menu(), game);
    EXPECT_EQ(top[1]->menu(), help);
    EXPECT_EQ(game->title(), QStringLiteral("Игра"));
    EXPECT_EQ(help->title(), QStringLiteral("Справка"));
    const QList<QAction*> items = game->actions();
    // Separators count as actions: four commands and two separators make six.
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[0], action("newGameAction"));
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2], action("settingsAction"));
    EXPECT_EQ(items[3], action("statisticsAction"));
    EXPECT_TRUE(items[4]->isSeparator());
    EXPECT_EQ(items[5], action("exitAction"));
    EXPECT_EQ(help->actions(), (QList<QAction*>{action("helpAction"), action("languageAction")}));
    const std::tuple<QAction*, QString, QKeySequence> commands[] = {
        {action("newGameAction"), QStringLiteral("Новая игра"), QKeySequence(Qt::Key_F2)},
        {action("settingsAction"), QStringLiteral("Параметры..."), QKeySequence(Qt::Key_F5)},
        {action("statisticsAction"), QStringLiteral("Статистика..."), QKeySequence(Qt::Key_F3)},
        {action("exitAction"), QStringLiteral("Выход"), QKeySequence(Qt::ALT | Qt::Key_F4)},
        {action("helpAction"), QStringLiteral("Вызов справки..."), QKeySequence(Qt::Key_F1)},
        {action("languageAction"), QStringLiteral("Язык интерфейса..."), QKeySequence()},
    };
    for (const auto& [item, caption, shortcut] : commands) {
        EXPECT_EQ(item->text(), caption);
        EXPECT_EQ(item->shortcut(), shortcut) << caption.toStdString();
    }
}

TEST_F(ShownGameWindow, SettingsHelpAndStatisticsAreRequestedOnTheWelcomeScreenAndTheFieldWipedAfter) {
    int requests = 0;
    // Connected without a context object, the lambda runs directly inside the emitting call. The
    // phase is therefore read while the request is being handled, and the count is up to date when
    // the call returns.
    const auto whileOpen = [this, &requests] {
        ++requests;
        EXPECT_EQ(played().phase(), GamePhase::Idle);
    };
    QObject::connect(window.get(), &GameWindow::settingsRequested, whileOpen);
    QObject::connect(window.get(), &GameWindow::helpRequested, whileOpen);
    QObject::connect(window.get(), &GameWindow::statisticsRequested, whileOpen);
    // Settings and statistics are opened in the middle of shrinking and help right after a new
    // game, so the return to the welcome screen is checked from both phases.
    startShrinking(150, 5);
    ticks(3);
    window->openSettings();
    // The centre of the field lies under the red square, which after three ticks still covers
    // almost all of it; white there means the field was wiped.
    EXPECT_EQ(fieldPicture().pixel(250, 250), qRgb(255, 255, 255));
    window->newGame();
    window->openHelp();
    startShrinking(150, 5);
    ticks(3);
    window->openStatistics();
    EXPECT_EQ(fieldPicture().pixel(250, 250), qRgb(255, 255, 255));
    EXPECT_EQ(requests, 3);
}
