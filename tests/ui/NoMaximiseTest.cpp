// A fixed-size window asked to maximise, as Qt's own title bar asks it on
// Wayland, goes back to its normal state at once.
#include "ui/FixedDialog.h"
#include "ui/WindowRules.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QWindow>

namespace {

void ExpectMaximiseRefused(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.windowHandle()->setWindowStates(Qt::WindowMaximized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(window.windowHandle()->windowStates() & Qt::WindowMaximized); }, 1000));
    EXPECT_FALSE(window.windowState() & Qt::WindowMaximized);
}

}  // namespace

TEST(NoMaximise, AFixedDialogIsNotMaximised) {
    FixedDialog dialog;
    dialog.setClientSize(200, 100);
    ExpectMaximiseRefused(dialog);
}

TEST(NoMaximise, AWindowThatRefusesStaysNormal) {
    QWidget window;
    window.setFixedSize(300, 200);
    RefuseMaximise(&window);
    ExpectMaximiseRefused(window);
    EXPECT_EQ(window.size(), QSize(300, 200));
}
