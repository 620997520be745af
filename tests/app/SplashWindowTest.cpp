// The closing window driven tick by tick: the splash, the hand-over to the
// game window, the blinking notice and the 255-step fade.
#include "CloseGameWindow.h"
#include "app/SplashWindow.h"
#include "game/GameWindow.h"
#include "storage/Journal.h"
#include "support/ShownPicture.h"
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
    void playFirstTick(const std::function<void(QWidget* shown)>& whileShown = {}) {
        splash.show();
        splash.start();
        CloseGameWindowWhenShown(game, whileShown);
        splash.onPhaseTick();
    }

    TempFolder folder;
    GameSettings settings;
    Journal journal{folder.path()};
    GameWindow game{settings, journal};
    SplashWindow splash{[this]() -> QWidget& { return game; }};
    int fadings = 0;
    const QMetaObject::Connection counting = QObject::connect(&splash, &SplashWindow::faded, [this] { ++fadings; });
};

TEST_F(ClosingWindow, DesignedLayout) {
    EXPECT_EQ(splash.size(), QSize(400, 300));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    // No title bar, but window lists and screen readers name it.
    EXPECT_EQ(splash.windowTitle(), QStringLiteral("Квадрола"));
    EXPECT_FALSE(splash.picture().accessibleName().isEmpty());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE((splash.frameGeometry().center() - screen.center()).manhattanLength(), 1);

    EXPECT_EQ(splash.picture().geometry(), QRect(0, 0, 400, 300));
    const QImage picture = splash.picture().pixmap().toImage();
    EXPECT_EQ(picture.size(), QSize(400, 300));
    EXPECT_FALSE(picture.hasAlphaChannel());

    EXPECT_EQ(splash.closingNotice().text(), QStringLiteral("Программа закрывается..."));
    EXPECT_EQ(splash.closingNotice().pos(), QPoint(8, 176));
    EXPECT_EQ(splash.closingNotice().palette().color(QPalette::WindowText), QColor(255, 0, 255));
    EXPECT_FALSE(splash.closingNotice().autoFillBackground());
    EXPECT_TRUE(splash.closingNotice().isHidden());
}

// The notice's font is fitted when the closing begins, before it first shows.
TEST_F(ClosingWindow, NoticeFitsItsDesignedPlaceWhenTheClosingBegins) {
    playFirstTick();
    EXPECT_EQ(splash.closingNotice().pos(), QPoint(8, 176));
    EXPECT_EQ(splash.closingNotice().font().pixelSize(), 32);
    // The stand-in font is narrowed where needed so the notice stays whole
    // inside the designed 384 px.
    EXPECT_LE(splash.closingNotice().sizeHint().width(), 384);
    EXPECT_LE(splash.closingNotice().geometry().right(), 8 + 384 - 1);
}

TEST_F(ClosingWindow, CreatedState) {
    EXPECT_EQ(splash.opacity(), 255);
    EXPECT_DOUBLE_EQ(splash.windowOpacity(), 1.0);
    EXPECT_FALSE(splash.phaseTimer().isActive());
    EXPECT_EQ(splash.phaseTimer().interval(), 3000);
    EXPECT_FALSE(splash.blinkTimer().isActive());
    EXPECT_EQ(splash.blinkTimer().interval(), 500);
    EXPECT_FALSE(splash.gameWindowClosed());
}

TEST_F(ClosingWindow, FirstTickShowsTheGameWindowUntilItCloses) {
    QWidget* shown = nullptr;
    bool splashHidden = false, tickDisabled = false, noticeHidden = false;
    int opacityDuringGame = -1;
    playFirstTick([&](QWidget* modal) {
        shown = modal;
        splashHidden = !splash.isVisible();
        tickDisabled = !splash.phaseTimer().isActive();
        noticeHidden = splash.closingNotice().isHidden();
        opacityDuringGame = splash.opacity();
    });

    EXPECT_EQ(shown, &game);
    EXPECT_TRUE(splashHidden);
    EXPECT_TRUE(tickDisabled);
    EXPECT_TRUE(noticeHidden);
    EXPECT_EQ(opacityDuringGame, 255);

    // Back from the game: the closing phase has begun.
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.gameWindowClosed());
    EXPECT_TRUE(splash.phaseTimer().isActive());
    EXPECT_EQ(splash.phaseTimer().interval(), 5);
    EXPECT_TRUE(splash.blinkTimer().isActive());
    EXPECT_EQ(splash.opacity(), 254);
    EXPECT_TRUE(splash.closingNotice().isHidden());
    EXPECT_EQ(fadings, 0);
}

TEST_F(ClosingWindow, NoticeBlinksOnEachBlinkTick) {
    playFirstTick();
    for (const bool visibleAfter : {true, false, true, false}) {
        splash.onBlinkTick();
        EXPECT_EQ(splash.closingNotice().isVisible(), visibleAfter);
    }
}

TEST_F(ClosingWindow, LaterTicksOnlyFade) {
    playFirstTick();
    splash.onPhaseTick();
    EXPECT_EQ(splash.opacity(), 253);
    EXPECT_FALSE(game.isVisible());
    EXPECT_TRUE(splash.isVisible());
}

TEST_F(ClosingWindow, TheEndComesAfterExactly255Steps) {
    playFirstTick();
    int steps = 1;
    int previous = splash.opacity();
    while (fadings == 0 && steps < 300) {
        splash.onPhaseTick();
        ++steps;
        ASSERT_EQ(splash.opacity(), previous - 1);
        previous = splash.opacity();
    }
    EXPECT_EQ(steps, 255);
    EXPECT_EQ(splash.opacity(), 0);
    EXPECT_DOUBLE_EQ(splash.windowOpacity(), 0.0);

    // A stray tick after the end never wraps the opacity round.
    splash.onPhaseTick();
    EXPECT_EQ(splash.opacity(), 0);
    EXPECT_EQ(fadings, 2);
}

}  // namespace

TEST(HighDensityPictures, TheSplashPictureIsShownOneToOne) {
    QWidget game;
    SplashWindow splash{[&game]() -> QWidget& { return game; }};
    splash.show();
    ExpectPictureShownOneToOne(&splash.picture(), QStringLiteral(":/splash/splash.png"));
}
