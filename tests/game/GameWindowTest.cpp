// The game window's creation, layout and menu.
#include "GameFixture.h"
#include "support/Modal.h"
#include "game/StatusTexts.h"
#include "ui/FieldView.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>

namespace {

QByteArray SettingsFile(const QByteArray& squareSize) {
    return "[Программа: Квадрола]\r\n\r\n[Настройки пользователя программы]\r\ndlina=" + squareSize +
           "\r\ndelta=5\r\ninterval=50\r\n";
}

}  // namespace

TEST_F(GameWindow, CreationLaysOutA500FieldInAn800By500ClientArea) {
    EXPECT_EQ(Form->centralWidget()->size(), QSize(800, 500));
    EXPECT_EQ(Form->centralWidget()->mapTo(Form.get(), QPoint(0, 0)).y(), Form->menuBar()->height());
    EXPECT_EQ(Form->Label1->geometry(), QRect(0, 0, 500, 500));
    EXPECT_EQ(Form->Label2->pos(), QPoint(504, 8));
    EXPECT_EQ(Form->Label3->pos(), QPoint(504, 64));
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Квадрола"));
    EXPECT_EQ(GameState, StateIdle);
    EXPECT_EQ(Form->Timer1->Interval(), 100);
    EXPECT_TRUE(Form->Timer1->Enabled());
}

TEST_F(GameWindow, UntilTheFirstTickNoPlayerIsNamed) {
    EXPECT_EQ(Form->Label2->Caption(), NoPlayerText);
    EXPECT_EQ(Form->Label3->Caption(), QString());
    EXPECT_EQ(Form->Label2->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_EQ(Form->Label3->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(Form->Label1->Picture().pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(GameWindow, CannotBeResizedOrMaximised) {
    EXPECT_EQ(Form->minimumSize(), Form->maximumSize());
    EXPECT_FALSE(Form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(Form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(Form->windowFlags() & Qt::WindowCloseButtonHint);
}

TEST_F(GameWindow, IsCentredOnTheScreenWhenShown) {
    const QPoint offCentre = Form->frameGeometry().center() - Form->screen()->geometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2);
}

TEST_F(GameWindow, TheMenuAsDesigned) {
    const QList<QAction*> top = Form->MainMenu1->actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->menu(), Form->N1);
    EXPECT_EQ(top[1]->menu(), Form->N15);
    EXPECT_EQ(Form->N1->title(), QStringLiteral("Игра"));
    EXPECT_EQ(Form->N15->title(), QStringLiteral("Справка"));
    EXPECT_EQ(Form->N1->actions(), (QList<QAction*>{Form->N2, Form->N4, Form->N5, Form->N11, Form->N14}));
    EXPECT_EQ(Form->N15->actions(), QList<QAction*>{Form->N16});
    EXPECT_TRUE(Form->N4->isSeparator());
    EXPECT_TRUE(Form->N11->isSeparator());
    const std::tuple<QAction*, QString, QKeySequence> items[] = {
        {Form->N2, QStringLiteral("Новая игра"), QKeySequence(Qt::Key_F2)},
        {Form->N5, QStringLiteral("Параметры..."), QKeySequence(Qt::Key_F5)},
        {Form->N14, QStringLiteral("Выход"), QKeySequence(Qt::ALT | Qt::Key_F4)},
        {Form->N16, QStringLiteral("Вызов справки..."), QKeySequence(Qt::Key_F1)},
    };
    for (const auto& [item, caption, shortcut] : items) {
        EXPECT_EQ(item->text(), caption);
        EXPECT_EQ(item->shortcut(), shortcut) << caption.toStdString();
    }
}

TEST(GameWindowCreation, TheFieldDoesNotDependOnTheSettings) {
    TempFolder folder;
    folder.Write(QStringLiteral("Программа.ini"), SettingsFile("900"));
    TForm2 form;
    EXPECT_EQ(SquareSize, 900);
    EXPECT_EQ(form.Label1->size(), QSize(500, 500));
    EXPECT_EQ(form.centralWidget()->size(), QSize(800, 500));
}

TEST(GameWindowCreation, AValueBeyond64BitsIsReportedAndTheDesignedLayoutKept) {
    TempFolder folder;
    folder.Write(QStringLiteral("Программа.ini"), SettingsFile("99999999999999999999"));
    SquareSize = FrameWidth = TickInterval = 0;
    QString title;
    QString text;
    bool errorIcon = false;
    AnswerNextModal([&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        errorIcon = box->icon() == QMessageBox::Critical;
        box->close();
    });
    TForm2 form;
    EXPECT_EQ(title, QStringLiteral("Квадрола"));
    EXPECT_EQ(text, QStringLiteral("'99999999999999999999' is not a valid integer value."));
    EXPECT_TRUE(errorIcon);
    // The steps before the failure took effect ...
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Квадрола"));
    EXPECT_EQ(form.Label2->Caption(), NoPlayerText);
    EXPECT_EQ(GameState, StateIdle);
    EXPECT_TRUE(QFile::exists(folder.File(QStringLiteral("История.txt"))));
    // ... the values from the failing one on were not read, and the layout is the designed one.
    EXPECT_EQ(SquareSize, 0);
    EXPECT_EQ(TickInterval, 0);
    EXPECT_EQ(form.centralWidget()->size(), QSize(862, 441));
    EXPECT_EQ(form.Label1->geometry(), QRect(0, 0, 593, 401));
    EXPECT_EQ(form.Label2->pos(), QPoint(600, 8));
    EXPECT_EQ(form.Label3->pos(), QPoint(600, 64));
}
