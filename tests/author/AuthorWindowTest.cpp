// The author window: its layout, its photographs, the keys and commands that
// close it, and that nothing it built outlives it.
#include "AuthorWindows.h"
#include "Keyboard.h"
#include "author/AuthorText.h"
#include "author/AuthorWindow.h"
#include "author/ClickableImage.h"
#include "support/ShownPicture.h"
#include "ui/KeyState.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The resource names run from photo1 to this number; the searches and the wrap-around below rely
// on that.
constexpr int PhotoCount = 3;

// The photograph shown n-th from the window's opening, as the resources hold it.
QImage PhotoNumbered(int number) {
    // An image that cannot be loaded comes back null, so a missing photograph fails the size check
    // in the picture test.
    return QImage(QStringLiteral(":/author/photo%1.png").arg(number));
}

// The number of the photograph that the window shows, 0 for none.
int PhotoShown(QWidget* window) {
    // QImage's comparison goes by the picture's contents, so the shown pixmap can be matched
    // against images read afresh from the resources.
    const QImage shown = Part<ClickableImage>(window, "photo")->pixmap().toImage();
    for (int number = 1; number <= PhotoCount; ++number)
        if (shown == PhotoNumbered(number))
            return number;
    return 0;
}

// Clicks the photograph through the window, as the pointer would.
void ClickPhoto(QWidget* window) {
    // geometry() is in the parent's coordinates, which are also the window's while the photograph
    // lies directly in it. With the layout tested below the point is (102, 127).
    const QPoint centre = Part<ClickableImage>(window, "photo")->geometry().center();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre);
}

class AuthorWindowTest : public ::testing::Test {
protected:
    // Shown as the watcher shows it; returns when it has been closed.
    void show() {
        // exec() runs its own event loop and returns only after the window closes. A test
        // therefore creates its AuthorWindows before calling show(): those timers fire inside that
        // loop, run the check and close the window.
        AuthorWindow window(keyTable);
        window.exec();
    }

    KeyStateTable keyTable;
};

TEST_F(AuthorWindowTest, Layout) {
    AuthorWindows windows([](QWidget* window) {
        EXPECT_EQ(window->windowTitle(), AuthorWindowCaption());
        EXPECT_EQ(window->size(), QSize(457, 300));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        EXPECT_TRUE(window->windowFlags() & Qt::Dialog);

        auto* photo = Part<ClickableImage>(window, "photo");
        EXPECT_EQ(photo->geometry(), QRect(0, 0, 205, 256));
        EXPECT_EQ(photo->toolTip(), QStringLiteral("Щелкните по картинке для смены фото"));
        EXPECT_EQ(photo->accessibleName(), QStringLiteral("Фотография автора"));

        auto* biography = Part<QPlainTextEdit>(window, "biography");
        EXPECT_EQ(biography->geometry(), QRect(207, 0, 250, 256));
        EXPECT_TRUE(biography->isReadOnly());
        EXPECT_EQ(biography->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(biography->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(biography->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(biography->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        // The editor gives its lines back separated by LF alone while the source text uses CRLF,
        // so both are cut into lines before they are compared.
        EXPECT_EQ(biography->toPlainText().split(QLatin1Char('\n')), AuthorBiography().split(QStringLiteral("\r\n")));

        auto* button = Part<QPushButton>(window, "closeButton");
        EXPECT_EQ(button->geometry(), QRect(178, 265, 100, 25));
        EXPECT_EQ(button->text(), QStringLiteral("Исчезни!"));

        // The biography first in the tab order, with the focus; the button second.
        EXPECT_EQ(window->focusWidget(), biography);
        // The focus chain is a ring that also holds widgets Tab does not stop at, and the loop
        // skips those. Coming back to the biography ends it, so a missing button fails the
        // expectation instead of looping forever.
        QWidget* next = biography->nextInFocusChain();
        while (next != biography && !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        EXPECT_EQ(next, button);
    });
    show();
    // The expectations above sit in a callback; this count shows that they ran, for one window.
    EXPECT_EQ(windows.shown(), 1);
}

TEST(AuthorText, BiographyHasSeveralLinesEndedByCrLf) {
    const QString text = AuthorBiography();
    EXPECT_GE(text.count(QStringLiteral("\r\n")), 3);
    // Each CRLF holds one LF and one CR, so equal counts rule out a stray one. "a\r\nb\n" would
    // give 2 line feeds against 1 pair.
    EXPECT_EQ(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
    EXPECT_EQ(text.count(QLatin1Char('\r')), text.count(QStringLiteral("\r\n")));
}

TEST_F(AuthorWindowTest, PhotosAreThreeDifferentPicturesOfTheLayoutSize) {
    AuthorWindow window(keyTable);  // its library's resources are registered from here on
    for (int number = 1; number <= PhotoCount; ++number) {
        SCOPED_TRACE(number);
        const QImage photo = PhotoNumbered(number);
        EXPECT_EQ(photo.size(), QSize(205, 256));
        EXPECT_FALSE(photo.hasAlphaChannel());
        EXPECT_FALSE(photo.isGrayscale());
        // The partner wraps round: 1 is compared with 2, 2 with 3 and 3 with 1, which covers every
        // pair of the three.
        EXPECT_NE(photo, PhotoNumbered(number % PhotoCount + 1));
    }
}

TEST_F(AuthorWindowTest, ClicksCycleThePhotographs) {
    AuthorWindows windows([](QWidget* window) {
        std::vector<int> shown;
        // The photograph is noted before each click, so the list starts with the opening one and
        // takes in the step from 3 back to 1. The effect of the fifth click is not looked at.
        for (int click = 0; click < 5; ++click) {
            shown.push_back(PhotoShown(window));
            ClickPhoto(window);
        }
        EXPECT_EQ(shown, std::vector<int>({1, 2, 3, 1, 2}));
    });
    show();
    EXPECT_EQ(windows.shown(), 1);
}

// Types into the window as the keyboard would: to the control with the focus.
void Type(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

// The biography has the focus when the window opens, so a key meant for the button needs this
// first.
void FocusButton(QWidget* window) {
    Part<QPushButton>(window, "closeButton")->setFocus();
}

// One way of trying to close the window; when closes is false, the window must still be visible
// after the wait.
struct CloseCase {
    const char* name;
    std::function<void(QWidget* window, Keyboard& keys)> act;
    bool closes;
};

TEST_F(AuthorWindowTest, WhatClosesIt) {
    // press() sends keys in the order they are named, so the first two cases reach the chord from
    // either side, and the next two show that half of it is not enough.
    const std::vector<CloseCase> cases = {
        {"Shift+Esc", [](QWidget*, Keyboard& keys) { keys.press(QStringLiteral("Shift Esc")); }, true},
        {"Esc then Shift", [](QWidget*, Keyboard& keys) { keys.press(QStringLiteral("Esc Shift")); }, true},
        {"Esc alone", [](QWidget*, Keyboard& keys) { keys.press(QStringLiteral("Esc")); }, false},
        {"Shift alone", [](QWidget*, Keyboard& keys) { keys.press(QStringLiteral("Shift")); }, false},
        {"the button",
         [](QWidget* window, Keyboard&) {
             QTest::mouseClick(Part<QPushButton>(window, "closeButton"), Qt::LeftButton);
         },
         true},
        {"the close command", [](QWidget* window, Keyboard&) { window->close(); }, true},
        {"Enter in the biography", [](QWidget* window, Keyboard&) { Type(window, Qt::Key_Return); }, false},
        {"Enter on the button",
         [](QWidget* window, Keyboard&) {
             FocusButton(window);
             Type(window, Qt::Key_Return);
         },
         true},
        {"keypad Enter on the button",
         [](QWidget* window, Keyboard&) {
             FocusButton(window);
             // Qt reports the keypad's Enter as Key_Enter and the main one as Key_Return, hence a
             // case for each.
             Type(window, Qt::Key_Enter, Qt::KeypadModifier);
         },
         true},
        {"Space on the button",
         [](QWidget* window, Keyboard&) {
             FocusButton(window);
             Type(window, Qt::Key_Space);
         },
         true},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        bool closed = false;
        AuthorWindows windows([&](QWidget* window) {
            // Lives until the check returns, so the keys stay down during the wait and are let go
            // before the next case, which shares the same keyTable.
            Keyboard keys(window->focusWidget() ? window->focusWidget() : window);
            c.act(window, keys);
            // The close timer polls every 10 ms: twenty polls are plenty.
            closed = QTest::qWaitFor([&] { return !window->isVisible(); }, 200);
        });
        // Returns in every case, since AuthorWindows closes what the check left open. That happens
        // after closed was set, so it cannot pass for a close by the keys.
        show();
        EXPECT_EQ(windows.shown(), 1);
        EXPECT_EQ(closed, c.closes);
    }
}

}  // namespace

// Uses show() rather than exec(), so the window is examined directly and needs no AuthorWindows to
// close it.
TEST(HighDensityPictures, ThePhotographIsShownOneToOne) {
    KeyStateTable keyTable;
    AuthorWindow window(keyTable);
    window.show();
    ExpectPictureShownOneToOne(Part<ClickableImage>(&window, "photo"), QStringLiteral(":/author/photo1.png"));
}
