// The closing window driven tick by tick: the splash, the hand-over to the
// game window, the blinking notice and the 255-step fade.
#include "CloseGameWindow.h"
#include "app/TForm1.h"
#include "game/TForm2.h"
#include "support/TempFolder.h"
#include "ui/Application.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <gtest/gtest.h>
#include <memory>

namespace {

class ClosingWindow : public ::testing::Test {
protected:
    void SetUp() override {
        Application().Initialize();
        Game = std::make_unique<TForm2>();
        Form2 = Game.get();
        Form = std::make_unique<TForm1>();
    }
    void TearDown() override {
        Form.reset();
        Form2 = nullptr;
        Game.reset();
        Application().Initialize();
    }

    // The first tick of the splash, with the game window closed again by the
    // player as soon as it is up; whileShown looks at the scene meanwhile.
    void PlayFirstTick(const std::function<void(QWidget* shown)>& whileShown = {}) {
        Form->show();
        Form->Timer1.SetEnabled(true);
        CloseGameWindowWhenShown(whileShown);
        Form->Timer1Timer();
    }

    TempFolder Folder;
    std::unique_ptr<TForm2> Game;
    std::unique_ptr<TForm1> Form;
};

TEST_F(ClosingWindow, DesignedLayout) {
    EXPECT_EQ(Form->size(), QSize(400, 300));
    EXPECT_TRUE(Form->windowFlags() & Qt::FramelessWindowHint);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE((Form->frameGeometry().center() - screen.center()).manhattanLength(), 1);

    EXPECT_EQ(Form->Image1->geometry(), QRect(0, 0, 400, 300));
    const QImage splash = Form->Image1->pixmap().toImage();
    EXPECT_EQ(splash.size(), QSize(400, 300));
    EXPECT_FALSE(splash.hasAlphaChannel());

    EXPECT_EQ(Form->Label1->text(), QStringLiteral("Программа закрывается..."));
    EXPECT_EQ(Form->Label1->pos(), QPoint(8, 176));
    EXPECT_EQ(Form->Label1->font().pixelSize(), 32);
    // The stand-in font is narrowed where needed so the notice stays whole
    // inside the designed 384 px.
    EXPECT_LE(Form->Label1->sizeHint().width(), 384);
    EXPECT_LE(Form->Label1->geometry().right(), 8 + 384 - 1);
    EXPECT_EQ(Form->Label1->palette().color(QPalette::WindowText), QColor(255, 0, 255));
    EXPECT_FALSE(Form->Label1->autoFillBackground());
    EXPECT_TRUE(Form->Label1->isHidden());
}

TEST_F(ClosingWindow, CreatedState) {
    EXPECT_EQ(Form->AlphaBlendValue(), 255);
    EXPECT_DOUBLE_EQ(Form->windowOpacity(), 1.0);
    EXPECT_FALSE(Form->Timer1.Enabled());
    EXPECT_EQ(Form->Timer1.Interval(), 3000);
    EXPECT_FALSE(Form->Timer2.Enabled());
    EXPECT_EQ(Form->Timer2.Interval(), 500);
    EXPECT_FALSE(GameShown);
}

TEST_F(ClosingWindow, FirstTickShowsTheGameWindowUntilItCloses) {
    QWidget* shown = nullptr;
    bool splashHidden = false, tickDisabled = false, noticeHidden = false;
    int opacityDuringGame = -1;
    PlayFirstTick([&](QWidget* modal) {
        shown = modal;
        splashHidden = !Form->isVisible();
        tickDisabled = !Form->Timer1.Enabled();
        noticeHidden = Form->Label1->isHidden();
        opacityDuringGame = Form->AlphaBlendValue();
    });

    EXPECT_EQ(shown, Game.get());
    EXPECT_TRUE(splashHidden);
    EXPECT_TRUE(tickDisabled);
    EXPECT_TRUE(noticeHidden);
    EXPECT_EQ(opacityDuringGame, 255);

    // Back from the game: the closing phase has begun.
    EXPECT_TRUE(Form->isVisible());
    EXPECT_TRUE(GameShown);
    EXPECT_TRUE(Form->Timer1.Enabled());
    EXPECT_EQ(Form->Timer1.Interval(), 5);
    EXPECT_TRUE(Form->Timer2.Enabled());
    EXPECT_EQ(Form->AlphaBlendValue(), 254);
    EXPECT_TRUE(Form->Label1->isHidden());
    EXPECT_FALSE(Application().Terminated());
}

TEST_F(ClosingWindow, NoticeBlinksOnEachBlinkTick) {
    PlayFirstTick();
    for (const bool visibleAfter : {true, false, true, false}) {
        Form->Timer2Timer();
        EXPECT_EQ(Form->Label1->isVisible(), visibleAfter);
    }
}

TEST_F(ClosingWindow, LaterTicksOnlyFade) {
    PlayFirstTick();
    Form->Timer1Timer();
    EXPECT_EQ(Form->AlphaBlendValue(), 253);
    EXPECT_FALSE(Game->isVisible());
    EXPECT_TRUE(Form->isVisible());
}

TEST_F(ClosingWindow, TheEndComesAfterExactly255Steps) {
    PlayFirstTick();
    int steps = 1;
    int previous = Form->AlphaBlendValue();
    while (!Application().Terminated() && steps < 300) {
        Form->Timer1Timer();
        ++steps;
        ASSERT_EQ(Form->AlphaBlendValue(), previous - 1);
        previous = Form->AlphaBlendValue();
    }
    EXPECT_EQ(steps, 255);
    EXPECT_EQ(Form->AlphaBlendValue(), 0);
    EXPECT_DOUBLE_EQ(Form->windowOpacity(), 0.0);

    // A stray tick after the request never wraps the opacity round.
    Form->Timer1Timer();
    EXPECT_EQ(Form->AlphaBlendValue(), 0);
}

}  // namespace
