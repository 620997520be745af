// The author window as the watcher builds it: its layout, its pictures, the
// keys and commands that close it, and that nothing it built outlives it.
#include "AuthorWindows.h"
#include "Keyboard.h"
#include "author/AuthorText.h"
#include "author/FotoAutor.h"
#include "author/TImage.h"
#include "author/TNewForm.h"
#include "ui/KeyState.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The number of the holder's image that the window shows, 0 for none.
int PictureShown(QWidget* window) {
    const QImage shown = Part<TImage>(window, "PhotoImage")->pixmap().toImage();
    for (int number : {1, 6, 7})
        if (shown == NewForm->ImageNumbered(number)->pixmap().toImage())
            return number;
    return 0;
}

// Clicks the photograph through the window, as the pointer would.
void ClickPhoto(QWidget* window) {
    const QPoint centre = Part<TImage>(window, "PhotoImage")->geometry().center();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre);
}

void ShowAuthorWindow() {
    tFotoAutor::CreateAuthorWindow();
}

TEST(AuthorWindow, Layout) {
    AuthorWindows windows([](QWidget* window) {
        EXPECT_EQ(window->windowTitle(), AuthorCredit());
        EXPECT_EQ(window->size(), QSize(457, 300));
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        EXPECT_TRUE(window->windowFlags() & Qt::Dialog);

        auto* photo = Part<TImage>(window, "PhotoImage");
        EXPECT_EQ(photo->geometry(), QRect(0, 0, 205, 256));
        EXPECT_EQ(photo->toolTip(), QStringLiteral("Щелкните по картинке для смены фото"));

        auto* memo = Part<QPlainTextEdit>(window, "BioMemo");
        EXPECT_EQ(memo->geometry(), QRect(207, 0, 250, 256));
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(memo->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        EXPECT_EQ(memo->toPlainText().split(QLatin1Char('\n')), AuthorBiography().split(QStringLiteral("\r\n")));

        auto* button = Part<QPushButton>(window, "CloseButton");
        EXPECT_EQ(button->geometry(), QRect(178, 265, 100, 25));
        EXPECT_EQ(button->text(), QStringLiteral("Исчезни!"));

        // The memo first in the tab order, with the focus; the button second.
        EXPECT_EQ(window->focusWidget(), memo);
        QWidget* next = memo->nextInFocusChain();
        while (next != memo && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, button);

        ASSERT_TRUE(NewForm);
        EXPECT_FALSE(NewForm->isVisible());
    });
    ShowAuthorWindow();
    EXPECT_EQ(windows.Shown(), 1);
}

TEST(AuthorWindow, BiographyHasSeveralLinesEndedByCrLf) {
    const QString text = AuthorBiography();
    EXPECT_GE(text.count(QStringLiteral("\r\n")), 3);
    EXPECT_EQ(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
    EXPECT_EQ(text.count(QLatin1Char('\r')), text.count(QStringLiteral("\r\n")));
}

TEST(AuthorWindow, ClicksCycleThePhotographsSevenOneSix) {
    AuthorWindows windows([](QWidget* window) {
        std::vector<int> shown;
        for (int click = 0; click < 5; ++click) {
            shown.push_back(PictureShown(window));
            ClickPhoto(window);
        }
        EXPECT_EQ(shown, std::vector<int>({7, 1, 6, 7, 1}));
    });
    ShowAuthorWindow();
    EXPECT_EQ(windows.Shown(), 1);
}

struct CloseCase {
    const char* name;
    std::function<void(QWidget* window, Keyboard& keys)> act;
    bool closes;
};

TEST(AuthorWindow, WhatClosesIt) {
    InstallKeyStateTable();
    const std::vector<CloseCase> cases = {
        {"Shift+Esc", [](QWidget*, Keyboard& keys) { keys.Press(QStringLiteral("Shift Esc")); }, true},
        {"Esc then Shift", [](QWidget*, Keyboard& keys) { keys.Press(QStringLiteral("Esc Shift")); }, true},
        {"Esc alone", [](QWidget*, Keyboard& keys) { keys.Press(QStringLiteral("Esc")); }, false},
        {"Shift alone", [](QWidget*, Keyboard& keys) { keys.Press(QStringLiteral("Shift")); }, false},
        {"the button",
         [](QWidget* window, Keyboard&) { QTest::mouseClick(Part<QPushButton>(window, "CloseButton"), Qt::LeftButton); },
         true},
        {"the close command", [](QWidget* window, Keyboard&) { window->close(); }, true},
        {"Enter in the biography",
         [](QWidget* window, Keyboard&) { QTest::keyClick(Part<QWidget>(window, "BioMemo"), Qt::Key_Return); },
         false},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool closed = false;
        AuthorWindows windows([&](QWidget* window) {
            Keyboard keys(window->focusWidget() ? window->focusWidget() : window);
            c.act(window, keys);
            // The close timer polls every 10 ms: twenty polls are plenty.
            closed = QTest::qWaitFor([&] { return !window->isVisible(); }, 200);
        });
        ShowAuthorWindow();
        EXPECT_EQ(windows.Shown(), 1);
        EXPECT_EQ(closed, c.closes);
    }
}

TEST(AuthorWindow, EverythingBuiltIsFreedWhenItCloses) {
    QPointer<QWidget> window, photo, memo, button;
    QPointer<QObject> closeTimer;
    QPointer<TNewForm> holder;
    AuthorWindows windows([&](QWidget* shown) {
        window = shown;
        photo = Part<TImage>(shown, "PhotoImage");
        memo = Part<QPlainTextEdit>(shown, "BioMemo");
        button = Part<QPushButton>(shown, "CloseButton");
        auto* timer = qApp->findChild<TTimer*>(QStringLiteral("CloseTimer"), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(timer);
        EXPECT_TRUE(timer->Enabled());
        EXPECT_EQ(timer->Interval(), 10);
        closeTimer = timer;
        holder = NewForm;
    });
    const int topLevelsBefore = QApplication::topLevelWidgets().size();

    std::unique_ptr<tFotoAutor> instance = tFotoAutor::CreateAuthorWindow();
    ASSERT_EQ(windows.Shown(), 1);
    EXPECT_FALSE(holder);
    EXPECT_EQ(NewForm, nullptr);
    EXPECT_TRUE(window);  // until the caller frees the instance

    instance.reset();
    EXPECT_FALSE(window);
    EXPECT_FALSE(photo);
    EXPECT_FALSE(memo);
    EXPECT_FALSE(button);
    EXPECT_FALSE(closeTimer);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), topLevelsBefore);
}

struct HeldPicture {
    int number;
    int top;
};

TEST(PictureHolder, HoldsThreePicturesOfTheLayoutSize) {
    TNewForm holder;
    const HeldPicture pictures[] = {{1, 16}, {6, 64}, {7, 40}};
    for (const HeldPicture& picture : pictures) {
        SCOPED_TRACE(picture.number);
        const QLabel* image = holder.ImageNumbered(picture.number);
        EXPECT_EQ(image->geometry(), QRect(2000, picture.top, 205, 256));
        const QImage bitmap = image->pixmap().toImage();
        EXPECT_EQ(bitmap.size(), QSize(205, 256));
        EXPECT_FALSE(bitmap.hasAlphaChannel());
        EXPECT_FALSE(bitmap.isGrayscale());
    }
    EXPECT_NE(holder.Image1->pixmap().toImage(), holder.Image6->pixmap().toImage());
    EXPECT_NE(holder.Image6->pixmap().toImage(), holder.Image7->pixmap().toImage());
    EXPECT_NE(holder.Image7->pixmap().toImage(), holder.Image1->pixmap().toImage());
}

}  // namespace
