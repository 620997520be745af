/*
 * Checks the text, layout, first focus and closing rules of a help window. Two tests inspect a
 * form that is never shown; the other two run it modally through Open, where the user's actions
 * are queued first and then play out while the window is up. Those actions must end by closing the
 * form, because control comes back to the test after that.
 */
#include "dialogs/TForm4.h"
#include "support/Modal.h"
#include "ui/Application.h"
#include "ui/ShowModal.h"

#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace {

// Reads the memo's text blocks, one per paragraph, so a line that wraps on screen still counts
// once and the result does not depend on the font.
QStringList ShownLines(const QPlainTextEdit* memo) {
    QStringList lines;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

void Open(TForm4& form, std::function<void()> user) {
    AnswerNextModal([user](QWidget*) { user(); });
    ShowModal(&form);
}

}  // namespace

TEST(HelpWindow, CaptionAndSixteenLines) {
    TForm4 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Справка по программе \"Квадрола\""));
    const QStringList lines = ShownLines(form.Memo1);
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], QStringLiteral("Игра \"Квадрола\""));
    // These are line numbers counted from 1, hence the minus one: 13 checks lines[12].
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

TEST(HelpWindow, DesignedLayout) {
    TForm4 form;
    EXPECT_EQ(form.size(), QSize(500, 399));
    EXPECT_EQ(form.Memo1->geometry(), QRect(96, 0, 404, 399));
    EXPECT_TRUE(form.Memo1->isReadOnly());
    EXPECT_TRUE(form.Memo1->font().bold());
    EXPECT_EQ(form.Memo1->font().pixelSize(), 16);
    EXPECT_EQ(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(form.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(form.Image1->geometry(), QRect(8, 8, 80, 80));
    const QImage picture = form.Image1->pixmap().toImage();
    EXPECT_EQ(picture.size(), QSize(80, 80));
    EXPECT_FALSE(picture.hasAlphaChannel());
    EXPECT_EQ(form.Button1->geometry(), QRect(8, 368, 81, 25));
    EXPECT_EQ(form.Button1->toolTip(), QStringLiteral("То же самое, что и кнопка \"OK\""));
    EXPECT_EQ(form.Button1->toolTipDuration(), Application().HintHidePause());
}

TEST(HelpWindow, MemoHasTheFocusAtTheFirstShowing) {
    TForm4 form;
    Open(form, [&] {
        EXPECT_EQ(form.focusWidget(), form.Memo1);
        form.close();
    });
}

TEST(HelpWindow, OnlyTheButtonAndTheCloseBoxClose) {
    TForm4 form;
    // Kept to show later that the keys sent to the memo, Return among them, have not changed its
    // text.
    const QString text = form.Memo1->toPlainText();
    const std::function<void()> closings[] = {
        [&] { QTest::mouseClick(form.Button1, Qt::LeftButton); },
        [&] { form.close(); },  // the close box, Alt+F4
    };
    // The same form is opened once per way of closing, so the second round also shows that a
    // closed form can be opened again.
    for (const auto& closing : closings) {
        Open(form, [&] {
            // The focus is set anew in each round, so that the keys reach the memo whatever had
            // the focus before.
            form.Memo1->setFocus();
            for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
                QTest::keyClick(form.Memo1, key);
            EXPECT_TRUE(form.isVisible());
            closing();
        });
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.Memo1->toPlainText(), text);
    }
}
