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
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

}  // namespace

TEST_F(KeyboardPlay, SpaceAndEnterClickTheField) {
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        settings = {150, 5, 50};
        window->newGame();
        window->onTick();
        QTest::keyClick(window.get(), key);
        ASSERT_EQ(played().phase(), GamePhase::Shrinking);
        ticks(175);
        QTest::keyClick(window.get(), key);
        EXPECT_EQ(played().phase(), GamePhase::Won);
        EXPECT_EQ(journalLines().constLast(), QStringLiteral("   Победа!"));
    }
    EXPECT_EQ(journalLines().size(), 3);
}

TEST_F(KeyboardPlay, AKeyPressedInADialogIsNotAClick) {
    window->newGame();
    window->onTick();
    QDialog dialog(window.get());
    AnswerNextModal([](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_Space);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    dialog.exec();
    EXPECT_EQ(played().phase(), GamePhase::ShowingFrame);
}

// Qt tells a screen reader when a label's text changes only while the label has
// no accessible name of its own: the status labels carry a description instead,
// and their name is the text they show.
TEST_F(ShownGameWindow, TheFieldAndStatusAreDescribedAndTheStatusIsReadAsItsText) {
    EXPECT_FALSE(window->field().accessibleName().isEmpty());
    EXPECT_FALSE(window->field().accessibleDescription().isEmpty());
    startShrinking(150, 5);
    ticks(175);
    window->onFieldPressed();
    window->onTick();
    for (const TextLabel* label : {&window->statusLabel(), &window->keysHintLabel()}) {
        EXPECT_TRUE(label->accessibleName().isEmpty());
        EXPECT_FALSE(label->accessibleDescription().isEmpty());
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(const_cast<TextLabel*>(label));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->text(QAccessible::Name), label->text());
    }
    EXPECT_FALSE(window->statusLabel().text().isEmpty());
}
