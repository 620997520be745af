// The whole run in real time under the offscreen platform: splash for three
// seconds, the game window, closed by the player, the fade and the end.
#include "CloseGameWindow.h"
#include "app/Program.h"
#include "app/TForm1.h"
#include "dialogs/TForm3.h"
#include "dialogs/TForm4.h"
#include "game/TForm2.h"
#include "support/TempFolder.h"
#include "ui/Application.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Moments (ms on the run's clock) at which the notice appeared or vanished.
class NoticeWatcher : public QObject {
public:
    NoticeWatcher(QWidget* notice, const QElapsedTimer& clock) : Clock(clock) {
        notice->installEventFilter(this);
    }
    struct Change {
        qint64 at;
        bool shown;
    };
    std::vector<Change> Changes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            Changes.push_back({Clock.elapsed(), event->type() == QEvent::Show});
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& Clock;
};

struct OpacitySample {
    qint64 at;
    int value;
};

TEST(Startup, SplashThenGameThenFadeToTheEnd) {
    TempFolder folder;
    QElapsedTimer clock;
    qint64 splashShownAt = -1, gameShownAt = -1;  // the player closes the game window at once
    bool splashOpaqueWithoutNotice = false, splashHiddenDuringGame = false;
    std::unique_ptr<NoticeWatcher> notice;
    std::vector<OpacitySample> opacity;
    QTimer sampler;
    sampler.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        if (Form1)
            opacity.push_back({clock.elapsed(), Form1->AlphaBlendValue()});
    });

    // Runs as soon as the message loop has shown the main form.
    QTimer::singleShot(0, [&] {
        splashShownAt = clock.elapsed();
        splashOpaqueWithoutNotice = Form1 && Form1->isVisible() && Form1->windowOpacity() == 1.0 &&
                                    Form1->Label1->isHidden();
        notice = std::make_unique<NoticeWatcher>(Form1->Label1, clock);
        sampler.start(1);
    });
    CloseGameWindowWhenShown([&](QWidget*) {
        gameShownAt = clock.elapsed();
        splashHiddenDuringGame = !Form1->isVisible();
    });

    clock.start();
    const int exitCode = RunProgram();
    const qint64 endedAt = clock.elapsed();

    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(Application().Terminated());
    EXPECT_EQ(Application().HintHidePause(), 1000000);
    EXPECT_EQ(Form1, nullptr);
    EXPECT_EQ(Form2, nullptr);
    EXPECT_EQ(Form3, nullptr);
    EXPECT_EQ(Form4, nullptr);

    ASSERT_GE(splashShownAt, 0);
    EXPECT_TRUE(splashOpaqueWithoutNotice);
    ASSERT_GE(gameShownAt, 0) << "the game window was never shown";
    EXPECT_TRUE(splashHiddenDuringGame);
    // Not earlier than three seconds; the upper bound only catches a stuck splash.
    EXPECT_GE(gameShownAt, 3000);
    EXPECT_GE(gameShownAt - splashShownAt, 2900);
    EXPECT_LT(gameShownAt - splashShownAt, 6000);
    // 254 steps of 5 ms follow the one taken as the game window closed.
    EXPECT_GE(endedAt - gameShownAt, 1260);

    // Opaque until the game window closed, then only ever lower.
    int previous = 255;
    for (const OpacitySample& sample : opacity) {
        if (sample.at < gameShownAt)
            EXPECT_EQ(sample.value, 255) << "at " << sample.at << " ms";
        EXPECT_LE(sample.value, previous) << "at " << sample.at << " ms";
        previous = sample.value;
    }
    EXPECT_LT(previous, 255);

    // The notice: hidden during the splash and the first 500 ms of the
    // closing phase, then blinking.
    ASSERT_TRUE(notice);
    ASSERT_FALSE(notice->Changes.empty());
    EXPECT_GE(notice->Changes.front().at - gameShownAt, 495);
    for (size_t i = 0; i < notice->Changes.size(); ++i)
        EXPECT_EQ(notice->Changes[i].shown, i % 2 == 0) << "change " << i;
}

TEST(Startup, ClosingTheSplashEndsTheRunAtOnce) {
    TempFolder folder;
    QElapsedTimer clock;
    bool gameEverVisible = false;
    QTimer::singleShot(0, [&] { Form1->close(); });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { gameEverVisible |= Form2 && Form2->isVisible(); });
    watch.start(1);

    clock.start();
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_FALSE(gameEverVisible);
    EXPECT_TRUE(Application().Terminated());
}

}  // namespace
