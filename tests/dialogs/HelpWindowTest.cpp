/*
 * Checks the help window: its text, its fixed layout, where the focus starts and which actions
 * close it. The fixture gives each of its tests a new window and finds the child widgets by object
 * name. Tests that need the window running modally go through open(), which sets up the simulated
 * user first and then blocks in exec() until that user has closed the window.
 */
#include "dialogs/HelpWindow.h"
#include "support/Modal.h"
#include "support/QtPrinting.h"
#include "support/ShownPicture.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

namespace {

// Takes one entry per text block, that is per paragraph. A paragraph wrapped over several rows on
// screen is still one entry, so the count does not depend on the window's width or font.
QStringList ShownLines(const QPlainTextEdit* text) {
    QStringList lines;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

// The lookups give null when no child has that name and type, so the object names used here have
// to match those set in the window.
class HelpWindowTest : public ::testing::Test {
protected:
    QPlainTextEdit* helpText() const { return window.findChild<QPlainTextEdit*>("helpText"); }
    QLabel* picture() const { return window.findChild<QLabel*>("picture"); }
    QPushButton* closeButton() const { return window.findChild<QPushButton*>("closeButton"); }

    // Shows the window modally; `user` plays the user and should close it.
    void open(std::function<void()> user) {
        // Has to come before exec(), which blocks: a handler set afterwards would only be reached
        // once the window was already closed.
        AnswerNextModal([user](QWidget*) { user(); });
        window.exec();
    }

    HelpWindow window;
};

}  // namespace

TEST_F(HelpWindowTest, CaptionAndSixteenLines) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Справка по программе \"Квадрола\""));
    const QStringList lines = ShownLines(helpText());
    // Stops the test on a wrong count, since the checks below index up to lines[15].
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], QStringLiteral("Игра \"Квадрола\""));
    // These numbers count from 1, as in the failure message, so 2 stands for lines[1] and 13 for
    // lines[12].
    for (int empty : {2, 5, 8, 13})
        EXPECT_EQ(lines[empty - 1], QString()) << "line " << empty;
    EXPECT_EQ(lines[2], QStringLiteral("Цель игры:"));
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("На игровом поле появится синий квадрат.")));
    EXPECT_TRUE(lines[6].endsWith(QStringLiteral("когда размеры синего и красного квадратов совпадут.")));
    EXPECT_EQ(lines[8], QStringLiteral("Авторские права:"));
    EXPECT_FALSE(lines[9].isEmpty());
    EXPECT_TRUE(lines[10].startsWith(QStringLiteral("E-mail: ")));
    EXPECT_TRUE(lines[10].contains(QStringLiteral(", ")));
    EXPECT_TRUE(lines[11].startsWith(QStringLiteral("Сайт: ")));
    EXPECT_EQ(lines[15], QStringLiteral("Дата изменения: 25.08.2014"));
}

TEST_F(HelpWindowTest, DesignedLayout) {
    EXPECT_EQ(window.size(), QSize(500, 399));
    // The text fills the window to its right and bottom edges: 96 + 404 = 500 and 0 + 399 = 399.
    // The picture and the button lie in the 96 pixels to its left.
    EXPECT_EQ(helpText()->geometry(), QRect(96, 0, 404, 399));
    EXPECT_TRUE(helpText()->isReadOnly());
    EXPECT_TRUE(helpText()->font().bold());
    EXPECT_EQ(helpText()->font().pixelSize(), 16);
    EXPECT_EQ(helpText()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(helpText()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(picture()->geometry(), QRect(8, 8, 80, 80));
    const QImage image = picture()->pixmap().toImage();
    EXPECT_EQ(image.size(), QSize(80, 80));
    EXPECT_FALSE(image.hasAlphaChannel());
    EXPECT_EQ(closeButton()->geometry(), QRect(8, 368, 81, 25));
    EXPECT_EQ(closeButton()->text(), QStringLiteral("Понятно!"));
    EXPECT_EQ(closeButton()->toolTip(), QStringLiteral("То же самое, что и кнопка \"OK\""));
    EXPECT_EQ(closeButton()->toolTipDuration(), 1000000);
}

TEST_F(HelpWindowTest, TextHasTheFocusAtTheFirstShowing) {
    // Checked from inside the modal run, because the focus in question is the one the window has
    // once it is showing.
    open([&] {
        EXPECT_EQ(window.focusWidget(), helpText());
        window.close();
    });
}

TEST_F(HelpWindowTest, OnlyTheButtonAndTheCloseBoxClose) {
    const QString text = helpText()->toPlainText();
    const std::function<void()> closings[] = {
        [&] { QTest::mouseClick(closeButton(), Qt::LeftButton); }, [&] { window.close(); },  // the close box, Alt+F4
    };
    for (const auto& closing : closings) {
        // The same window is opened again for the second way of closing, so a closed window has to
        // be fit for another exec().
        open([&] {
            // The keys go to the text, where neither Esc nor Enter may close the window; only then
            // is the real closing tried.
            helpText()->setFocus();
            for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
                QTest::keyClick(helpText(), key);
            EXPECT_TRUE(window.isVisible());
            closing();
        });
        EXPECT_FALSE(window.isVisible());
        // The keys sent to the read-only text must not have changed it either.
        EXPECT_EQ(helpText()->toPlainText(), text);
    }
}

// Enter presses the focused button as Space does, though the button is not the
// window's default one (Enter in the help text presses nothing, see above).
TEST_F(HelpWindowTest, KeysOnTheFocusedButtonPressIt) {
    const struct {
        Qt::Key key;
        const char* name;
    } keys[] = {{Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}, {Qt::Key_Space, "Space"}};
    for (const auto& k : keys) {
        open([&] {
            closeButton()->setFocus();
            // Esc has to do nothing even with the button focused; the window must still be open
            // for the key under test.
            QTest::keyClick(closeButton(), Qt::Key_Escape);
            EXPECT_TRUE(window.isVisible()) << "Esc";
            QTest::keyClick(closeButton(), k.key);
            EXPECT_FALSE(window.isVisible()) << k.name;
            // Reached when the key did not press the button. Without this close, exec() would not
            // return and the run would hang instead of reporting the failure.
            if (window.isVisible())
                window.close();
        });
    }
}

TEST(HighDensityPictures, TheHelpPictureIsShownOneToOne) {
    // Uses its own window, shown without exec(), because this test belongs to another suite and
    // has no fixture.
    HelpWindow window;
    window.show();
    ExpectPictureShownOneToOne(window.findChild<QLabel*>("picture"), QStringLiteral(":/help/help.png"));
}
