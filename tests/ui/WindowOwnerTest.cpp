// Every window is kept above its owner: the splash before the game, the game
// window while it runs, and a dialog over it for the dialog's message boxes.
#include "ui/Boxes.h"
#include "ui/FixedDialog.h"
#include "ui/WindowRules.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

QWindow* OwnerOf(const QWidget* window) {
    return window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
}

}  // namespace

TEST(WindowOwner, NoneBeforeAnythingIsShownThenTheSplash) {
    FixedDialog dialog;
    dialog.show();
    EXPECT_EQ(OwnerOf(&dialog), nullptr);
    dialog.hide();

    QWidget splash(nullptr, Qt::Window | Qt::FramelessWindowHint);
    splash.show();
    dialog.show();
    EXPECT_EQ(OwnerOf(&dialog), splash.windowHandle());
}

// A dialog shown again finds the owner of that moment, and a message box
// belongs to the modal dialog it is shown from.
TEST(WindowOwner, TheModalWindowOnTopOwnsWhatOpensOverIt) {
    QWidget splash(nullptr, Qt::Window | Qt::FramelessWindowHint);
    splash.show();
    FixedDialog dialog;
    dialog.show();
    EXPECT_EQ(OwnerOf(&dialog), splash.windowHandle());
    dialog.hide();
    splash.hide();

    QWidget game;
    QWindow* dialogOwner = nullptr;
    QWindow* boxOwner = nullptr;
    QWindow* gameOwner = nullptr;
    QTimer::singleShot(0, &game, [&] {
        gameOwner = OwnerOf(&game);
        QTimer::singleShot(0, &dialog, [&] {
            dialogOwner = OwnerOf(&dialog);
            QTimer::singleShot(0, &dialog, [&] {
                auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                boxOwner = OwnerOf(box);
                box->done(0);
            });
            ShowMessageBox(QString(), QStringLiteral("Пожалуйста, введите требуемые данные!"));
            dialog.done(0);
        });
        dialog.exec();
        game.close();
    });
    ShowModal(&game);
    EXPECT_EQ(gameOwner, nullptr);
    EXPECT_EQ(dialogOwner, game.windowHandle());
    EXPECT_EQ(boxOwner, dialog.windowHandle());
}

// A window that takes the focus while a dialog it owns blocks it hands the
// focus back to the dialog, so that keys reach the window that can take them.
TEST(WindowOwner, AnOwnerThatTakesTheFocusGivesItBackToItsModalDialog) {
    GiveFocusBackToModalWindow();
    QWidget game;
    game.show();
    FixedDialog dialog;
    QWindow* focusedAfterOwnerActivated = nullptr;
    QTimer::singleShot(0, &dialog, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        game.windowHandle()->requestActivate();
        QTest::qWait(50);
        focusedAfterOwnerActivated = QGuiApplication::focusWindow();
        dialog.done(0);
    });
    dialog.exec();
    EXPECT_EQ(focusedAfterOwnerActivated, dialog.windowHandle());
}
