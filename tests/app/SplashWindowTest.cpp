// The closing window driven tick by tick: the splash, the hand-over to the
// game window, the blinking notice and the 255-step fade.
#include "CloseGameWindow.h"
#include "app/SplashWindow.h"
#include "game/GameWindow.h"
#include "storage/HistoryLog.h"
#include "support/TempFolder.h"

#include <QLabel>

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <memory>

namespace {

// The splash over a game window of its own, driven tick by tick.
class ClosingWindow : public ::testing::Test {
protected:
    // The first tick of the splash, with the game window closed again by the
    // player as soon as it is up; whileShown looks at the scene meanwhile.
    void PlayFirstTick(const std::function<void(QWidget* shown)>& whileShown = {}) {
        Splash.show();
        Splash.start();
        CloseGameWindowWhenShown(Game, whileShown);
        Splash.onPhaseTick();
    }

    TempFolder Folder;
    GameSettings Settings;
    HistoryLog Log{Folder.Path()};
    GameWindow Game{Settings, Log};
    SplashWindow Splash{[this]() -> QWidget& { return Game; }};
    int Fadings = 0;
    const QMetaObject::Connection Counting = QObject::connect(&Splash, &SplashWindow::faded, [this] { ++Fadings; });
};

TEST_F(ClosingWindow, DesignedLayout) {
    EXPECT_EQ(Splash.size(), QSize(400, 300));
    EXPECT_TRUE(Splash.windowFlags() & Qt::FramelessWindowHint);
    // No title bar, but window lists and screen readers name it.
    EXPECT_EQ(Splash.windowTitle(), QStringLiteral("Квадрола"));
    EXPECT_FALSE(Splash.picture().accessibleName().isEmpty());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE((Splash.frameGeometry().center() - screen.center()).manhattanLength(), 1);

    EXPECT_EQ(Splash.picture().geometry(), QRect(0, 0, 400, 300));
    const QImage splash = Splash.picture().pixmap().toImage();
    EXPECT_EQ(splash.size(), QSize(400, 300));
    EXPECT_FALSE(splash.hasAlphaChannel());

    EXPECT_EQ(Splash.closingNotice().text(), QStringLiteral("Программа закрывается..."));
    EXPECT_EQ(Splash.closingNotice().pos(), QPoint(8, 176));
    EXPECT_EQ(Splash.closingNotice().palette().color(QPalette::WindowText), QColor(255, 0, 255));
    EXPECT_FALSE(Splash.closingNotice().autoFillBackground());
    EXPECT_TRUE(Splash.closingNotice().isHidden());
}

// The notice's font is fitted when the closing begins, before it first shows.
TEST_F(ClosingWindow, NoticeFitsItsDesignedPlaceWhenTheClosingBegins) {
    PlayFirstTick();
    EXPECT_EQ(Splash.closingNotice().pos(), QPoint(8, 176));
    EXPECT_EQ(Splash.closingNotice().font().pixelSize(), 32);
    // The stand-in font is narrowed where needed so the notice stays whole
    // inside the designed 384 px.
    EXPECT_LE(Splash.closingNotice().sizeHint().width(), 384);
    EXPECT_LE(Splash.closingNotice().geometry().right(), 8 + 384 - 1);
}

TEST_F(ClosingWindow, CreatedState) {
    EXPECT_EQ(Splash.opacity(), 255);
    EXPECT_DOUBLE_EQ(Splash.windowOpacity(), 1.0);
    EXPECT_FALSE(Splash.phaseTimer().isActive());
    EXPECT_EQ(Splash.phaseTimer().interval(), 3000);
    EXPECT_FALSE(Splash.blinkTimer().isActive());
    EXPECT_EQ(Splash.blinkTimer().interval(), 500);
    EXPECT_FALSE(Splash.gameWindowClosed());
}

TEST_F(ClosingWindow, FirstTickShowsTheGameWindowUntilItCloses) {
    QWidget* shown = nullptr;
    bool splashHidden = false, tickDisabled = false, noticeHidden = false;
    int opacityDuringGame = -1;
    PlayFirstTick([&](QWidget* modal) {
        shown = modal;
        splashHidden = !Splash.isVisible();
        tickDisabled = !Splash.phaseTimer().isActive();
        noticeHidden = Splash.closingNotice().isHidden();
        opacityDuringGame = Splash.opacity();
    });

    EXPECT_EQ(shown, &Game);
    EXPECT_TRUE(splashHidden);
    EXPECT_TRUE(tickDisabled);
    EXPECT_TRUE(noticeHidden);
    EXPECT_EQ(opacityDuringGame, 255);

    // Back from the game: the closing phase has begun.
    EXPECT_TRUE(Splash.isVisible());
    EXPECT_TRUE(Splash.gameWindowClosed());
    EXPECT_TRUE(Splash.phaseTimer().isActive());
    EXPECT_EQ(Splash.phaseTimer().interval(), 5);
    EXPECT_TRUE(Splash.blinkTimer().isActive());
    EXPECT_EQ(Splash.opacity(), 254);
    EXPECT_TRUE(Splash.closingNotice().isHidden());
    EXPECT_EQ(Fadings, 0);
}

TEST_F(ClosingWindow, NoticeBlinksOnEachBlinkTick) {
    PlayFirstTick();
    for (const bool visibleAfter : {true, false, true, false}) {
        Splash.onBlinkTick();
        EXPECT_EQ(Splash.closingNotice().isVisible(), visibleAfter);
    }
}

TEST_F(ClosingWindow, LaterTicksOnlyFade) {
    PlayFirstTick();
    Splash.onPhaseTick();
    EXPECT_EQ(Splash.opacity(), 253);
    EXPECT_FALSE(Game.isVisible());
    EXPECT_TRUE(Splash.isVisible());
}

TEST_F(ClosingWindow, TheEndComesAfterExactly255Steps) {
    PlayFirstTick();
    int steps = 1;
    int previous = Splash.opacity();
    while (Fadings == 0 && steps < 300) {
        Splash.onPhaseTick();
        ++steps;
        ASSERT_EQ(Splash.opacity(), previous - 1);
        previous = Splash.opacity();
    }
    EXPECT_EQ(steps, 255);
    EXPECT_EQ(Splash.opacity(), 0);
    EXPECT_DOUBLE_EQ(Splash.windowOpacity(), 0.0);

    // A stray tick after the end never wraps the opacity round.
    Splash.onPhaseTick();
    EXPECT_EQ(Splash.opacity(), 0);
    EXPECT_EQ(Fadings, 2);
}

}  // namespace
