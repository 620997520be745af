// Playing without a mouse, and what a screen reader is told.
#include "GameFixture.h"
#include "model/StatusTexts.h"
#include "support/Modal.h"

#include <QAccessible>
#include <QDialog>
#include <QTest>

namespace {

class KeyboardPlay : public ShownGameWindow {
protected:
    void SetUp() override {
        ShownGameWindow::SetUp();
        QApplication::setActiveWindow(Window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }
};

}  // namespace

TEST_F(KeyboardPlay, SpaceAndEnterClickTheField) {
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        Settings = {150, 5, 50};
        Window->newGame();
        Window->onTick();
        QTest::keyClick(Window.get(), key);
        ASSERT_EQ(Played().phase(), GamePhase::Shrinking);
        Ticks(175);
        QTest::keyClick(Window.get(), key);
        EXPECT_EQ(Played().phase(), GamePhase::Won);
        EXPECT_EQ(History().constLast(), QStringLiteral("   Победа!"));
    }
    EXPECT_EQ(History().size(), 3);
}

TEST_F(KeyboardPlay, AKeyPressedInADialogIsNotAClick) {
    Window->newGame();
    Window->onTick();
    QDialog dialog(Window.get());
    AnswerNextModal([](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_Space);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    dialog.exec();
    EXPECT_EQ(Played().phase(), GamePhase::ShowingFrame);
}

// Qt tells a screen reader when a label's text changes only while the label has
// no accessible name of its own: the status labels carry a description instead,
// and their name is the text they show.
TEST_F(ShownGameWindow, TheFieldAndStatusAreDescribedAndTheStatusIsReadAsItsText) {
    EXPECT_FALSE(Window->field().accessibleName().isEmpty());
    EXPECT_FALSE(Window->field().accessibleDescription().isEmpty());
    StartShrinking(150, 5);
    Ticks(175);
    Window->onFieldPressed();
    Window->onTick();
    for (const TextLabel* label : {&Window->statusLabel(), &Window->keysHintLabel()}) {
        EXPECT_TRUE(label->accessibleName().isEmpty());
        EXPECT_FALSE(label->accessibleDescription().isEmpty());
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(const_cast<TextLabel*>(label));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->text(QAccessible::Name), label->text());
    }
    EXPECT_FALSE(Window->statusLabel().text().isEmpty());
}
