// The whole run in real time under the offscreen platform: splash for three
// seconds, the game window, closed by the player, the fade and the end.
#include "CloseGameWindow.h"
#include "app/Program.h"
#include "app/SplashWindow.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/SettingsDialog.h"
#include "game/GameWindow.h"
#include "support/TempFolder.h"

#include <QLabel>

#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <vector>

namespace {

// Moments (ms on the run's clock) at which the notice appeared or vanished.
class NoticeWatcher : public QObject {
public:
    NoticeWatcher(QWidget* notice, const QElapsedTimer& runClock) : clock(runClock) {
        notice->installEventFilter(this);
    }
    struct Change {
        qint64 at;
        bool shown;
    };
    std::vector<Change> changes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            changes.push_back({clock.elapsed(), event->type() == QEvent::Show});
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& clock;
};

struct OpacitySample {
    qint64 at;
    int value;
};

TEST(Startup, SplashThenGameThenFadeToTheEnd) {
    TempFolder folder;
    QElapsedTimer clock;
    clock.start();
    auto program = std::make_unique<Program>(folder.path());
    SplashWindow& splash = program->splashWindow();
    const bool splashTimerIdleBeforeTheRun = !splash.phaseTimer().isActive();

    qint64 splashShownAt = -1, splashDueAt = -1, gameShownAt = -1;  // the player closes the game window at once
    bool splashOpaqueWithoutNotice = false, splashHiddenDuringGame = false;
    std::vector<OpacitySample> opacity;
    QTimer sampler;
    sampler.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sampler, &QTimer::timeout, [&] { opacity.push_back({clock.elapsed(), splash.opacity()}); });
    NoticeWatcher notice(&splash.closingNotice(), clock);

    // Runs as soon as the message loop has shown the splash.
    QTimer::singleShot(0, [&] {
        splashShownAt = clock.elapsed();
        // The splash's three seconds run from the moment it was shown.
        splashDueAt = splashShownAt + splash.phaseTimer().remainingTime();
        splashOpaqueWithoutNotice =
            splash.isVisible() && splash.windowOpacity() == 1.0 && splash.closingNotice().isHidden();
        sampler.start(1);
    });
    CloseGameWindowWhenShown(program->gameWindow(), [&](QWidget*) {
        gameShownAt = clock.elapsed();
        splashHiddenDuringGame = !splash.isVisible();
    });

    const int exitCode = program->run();
    const qint64 endedAt = clock.elapsed();
    sampler.stop();

    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(program->terminated());
    program.reset();  // every window goes with the program

    ASSERT_GE(splashShownAt, 0);
    EXPECT_TRUE(splashTimerIdleBeforeTheRun);
    EXPECT_TRUE(splashOpaqueWithoutNotice);
    ASSERT_GE(gameShownAt, 0) << "the game window was never shown";
    EXPECT_TRUE(splashHiddenDuringGame);
    // Not before the splash's three seconds are up; the upper bound only catches a stuck splash.
    EXPECT_GE(gameShownAt, splashDueAt - 1);
    EXPECT_GE(splashDueAt - splashShownAt, 2990);
    EXPECT_LT(gameShownAt - splashShownAt, 6000);
    // 254 steps of 5 ms follow the one taken as the game window closed.
    EXPECT_GE(endedAt - gameShownAt, 1260);

    // Opaque until the game window closed, then only ever lower.
    int previous = 255;
    for (const OpacitySample& sample : opacity) {
        if (sample.at < gameShownAt) {
            EXPECT_EQ(sample.value, 255) << "at " << sample.at << " ms";
        }
        EXPECT_LE(sample.value, previous) << "at " << sample.at << " ms";
        previous = sample.value;
    }
    EXPECT_LT(previous, 255);

    // The notice: hidden during the splash and the first 500 ms of the
    // closing phase, then blinking.
    ASSERT_FALSE(notice.changes.empty());
    EXPECT_GE(notice.changes.front().at - gameShownAt, 495);
    for (size_t i = 0; i < notice.changes.size(); ++i)
        EXPECT_EQ(notice.changes[i].shown, i % 2 == 0) << "change " << i;
}

// What nobody sees during the splash is built only once the splash is on screen.
TEST(Startup, TheSplashIsPaintedBeforeTheHiddenWindowsAreBuilt) {
    TempFolder folder;
    Program program(folder.path());
    const auto hiddenWindows = [] {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            count += qobject_cast<GameWindow*>(window) || qobject_cast<SettingsDialog*>(window) ||
                     qobject_cast<HelpWindow*>(window);
        return count;
    };
    int builtAtFirstPaint = -1;
    QObject::connect(&program.splashWindow(), &SplashWindow::firstPainted, [&] {
        builtAtFirstPaint = hiddenWindows();
        QTimer::singleShot(0, [&] { program.splashWindow().close(); });
    });
    EXPECT_EQ(hiddenWindows(), 0);
    EXPECT_EQ(program.run(), 0);
    EXPECT_EQ(builtAtFirstPaint, 0);
    EXPECT_EQ(hiddenWindows(), 3);
}

TEST(Startup, ClosingTheSplashEndsTheRunAtOnce) {
    TempFolder folder;
    QElapsedTimer clock;
    bool gameEverVisible = false;
    clock.start();
    Program program(folder.path());
    QTimer::singleShot(0, [&] { program.splashWindow().close(); });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { gameEverVisible |= program.gameWindow().isVisible(); });
    watch.start(1);

    EXPECT_EQ(program.run(), 0);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_FALSE(gameEverVisible);
    EXPECT_TRUE(program.terminated());
}

}  // namespace
