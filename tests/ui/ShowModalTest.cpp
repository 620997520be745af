#include "ui/WindowRules.h"

#include <gtest/gtest.h>
#include <QTimer>

// The modal showing ends when the program hides the form, not when the window
// system hides it: a minimised game window must not end the game.
TEST(ShowModal, ReturnsWhenTheFormIsClosedButNotWhenItIsMinimised) {
    QWidget form;
    bool closedByUs = false;
    QTimer::singleShot(20, &form, [&] { form.showMinimized(); });
    QTimer::singleShot(150, &form, [&] {
        closedByUs = true;
        form.close();
    });
    ShowModal(&form);
    EXPECT_TRUE(closedByUs);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isModal());
}

TEST(ShowModal, ReturnsWhenTheFormIsDestroyed) {
    auto* form = new QWidget;
    QTimer::singleShot(20, [form] { delete form; });
    ShowModal(form);
    SUCCEED();
}
