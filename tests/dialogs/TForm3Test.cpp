/*
 * Drives TForm3, the settings dialog, with simulated typing and clicks, and checks the game
 * values, the settings file and the history. Edit1, Edit2 and Edit3 hold the square size, frame
 * width and tick interval; Button1 applies and closes, Button2 cancels and Button3 applies and
 * stays open. The values and file paths live in variables outside the fixture, so its constructor
 * loads them anew for each test. A test passes Open() a lambda that acts on the form while it is
 * modal and must close it, then checks those variables and files.
 */
#include "DialogDriving.h"
#include "dialogs/TForm3.h"
#include "game/GameValues.h"
#include "storage/LineFiles.h"
#include "support/Modal.h"
#include "support/TempFolder.h"
#include "ui/ShowModal.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The bare file name, used for access through Folder and for building the path in the last test.
const QString SettingsFile = QStringLiteral("Программа.ini");

QStringList HistoryLines() {
    QStringList lines;
    ReadLineFile(lines, HistoryPath);
    return lines;
}

// Reads from wherever SettingsPath points at the time of the call, so a test that changes the path
// changes what this returns.
QStringList SettingsFileLines() {
    QStringList lines;
    ReadLineFile(lines, SettingsPath);
    return lines;
}

// The arguments go in the order of Edit1, Edit2 and Edit3, and the leading spaces are part of the
// line.
QString ExpectedHistoryLine(int square, int frame, int interval) {
    return QStringLiteral("   Параметры: dlina = %1; delta = %2; interval = %3").arg(square).arg(frame).arg(interval);
}

// The settings dialog over a fresh folder with the default settings file, as
// the game leaves it at start-up.
class SettingsDialog : public ::testing::Test {
protected:
    // Folder and Form are members and so exist before this body loads anything; the form must pick
    // up the values when it is shown. The name passed to LoadSettings is the one expected in the
    // first line of the settings file. ReadSettings comes after it, as it takes the values from
    // what was loaded.
    SettingsDialog() {
        LoadSettings(QStringLiteral("Квадрола"));
        ReadSettings();
        OpenHistory();
    }

    // Shows the dialog modally; `user` plays the user and should close it.
    void Open(std::function<void()> user) {
        // Set up before ShowModal, because the lambda has to run while the form is modal and the
        // tests check results right after Open() returns.
        AnswerNextModal([user](QWidget*) { user(); });
        ShowModal(&Form);
    }

    void Type(QLineEdit* field, const QString& text) {
        // Removes the value shown on opening, which would otherwise mix with the typed text.
        field->clear();
        TypeText(field, text);
    }

    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Declared before Form, so the folder is created first and outlives the form.
    TempFolder Folder;
    TForm3 Form;
};

}  // namespace

// Exact pixel positions, checked without showing the form. Button1 has to be the default button,
// as Enter in a field relies on it.
TEST_F(SettingsDialog, DesignedLayout) {
    EXPECT_EQ(Form.windowTitle(), QStringLiteral("Параметры игры (настройки игры)"));
    EXPECT_EQ(Form.size(), QSize(382, 90));
    EXPECT_EQ(Form.Edit1->geometry(), QRect(144, 8, 33, 21));
    EXPECT_EQ(Form.Edit2->geometry(), QRect(344, 8, 33, 21));
    EXPECT_EQ(Form.Edit3->geometry(), QRect(256, 32, 33, 21));
    EXPECT_EQ(Form.Button1->geometry(), QRect(64, 56, 75, 25));
    EXPECT_EQ(Form.Button2->geometry(), QRect(152, 56, 75, 25));
    EXPECT_EQ(Form.Button3->geometry(), QRect(240, 56, 75, 25));
    EXPECT_TRUE(Form.Button1->isDefault());
    // Each caption stays clear of the field beside it.
    EXPECT_LE(Form.Label1->geometry().right(), Form.Edit1->x());
    EXPECT_LE(Form.Label2->geometry().right(), Form.Edit2->x());
    EXPECT_LE(Form.Label3->geometry().right(), Form.Edit3->x());
    for (QLabel* label : {Form.Label1, Form.Label2, Form.Label3})
        EXPECT_EQ(label->height(), 13);
}

// The fields have no length limit: a pasted text is read whole.
TEST_F(SettingsDialog, FieldsTakeTextOfAnyLength) {
    // Longer than the 32767 characters a QLineEdit takes by default. A cut text would lose the
    // "00" and read as 2, raised to 50 instead of 200.
    const QString pasted = QStringLiteral("2") + QString(40000, QLatin1Char(' ')) + QStringLiteral("00");
    Open([&] {
        Form.Edit1->clear();
        Form.Edit1->insert(pasted);
        Click(Form.Button3);
        Click(Form.Button2);
    });
    EXPECT_EQ(SquareSize, 200);
}

// Stray characters are dropped before the value is brought into range: "3-00" reads as 300 and
// "1,5" as 15, while a leading minus counts, so "-30" ends at 10. A field with no digits ends at
// its lower limit.
TEST_F(SettingsDialog, AppliedValuesAreBroughtIntoRange) {
    // 4294967446 has 150 in its low 32 bits and -4294967291 has 5, both in range by themselves;
    // expecting 400 and 2 catches a value narrowed too early.
    const struct {
        QString Fields[3];
        int Values[3];
    } cases[] = {
        {{"150", "5", "50"}, {150, 5, 50}},
        {{"abc", "", "-30"}, {50, 2, 10}},
        {{"3-00", "1 000", "2147483648"}, {300, 20, 100}},
        {{"1000", "1", "-"}, {400, 2, 10}},
        // The comparison is on the whole number, not on its low 32 bits.
        {{"4294967446", "-4294967291", "9223372036854775807"}, {400, 2, 100}},
        {{"-9223372036854775808", "1,5", "0070"}, {50, 15, 70}},
    };
    // Counts the applies so far, as each case adds one history line to those of the cases before
    // it.
    int applied = 0;
    for (const auto& c : cases) {
        Open([&] {
            Type(Form.Edit1, c.Fields[0]);
            Type(Form.Edit2, c.Fields[1]);
            Type(Form.Edit3, c.Fields[2]);
            Click(Form.Button3);
            EXPECT_TRUE(Form.isVisible());
            EXPECT_EQ(Form.Edit1->text(), c.Fields[0]) << "the fields keep what was typed";
            Click(Form.Button2);
        });
        ++applied;
        const QString what = c.Fields[0] + " " + c.Fields[1] + " " + c.Fields[2];
        EXPECT_EQ(SquareSize, c.Values[0]) << what.toStdString();
        EXPECT_EQ(FrameWidth, c.Values[1]) << what.toStdString();
        EXPECT_EQ(TickInterval, c.Values[2]) << what.toStdString();
        EXPECT_EQ(SettingsFileLines(), (QStringList{QStringLiteral("[Программа: Квадрола]"), QString(),
                                                    QStringLiteral("[Настройки пользователя программы]"),
                                                    QStringLiteral("dlina=%1").arg(c.Values[0]),
                                                    QStringLiteral("delta=%1").arg(c.Values[1]),
                                                    QStringLiteral("interval=%1").arg(c.Values[2])}))
            << what.toStdString();
        const QStringList history = HistoryLines();
        // Stops the test on a wrong count, so last() isn't reached with an empty list.
        ASSERT_EQ(history.size(), applied);
        EXPECT_EQ(history.last(), ExpectedHistoryLine(c.Values[0], c.Values[1], c.Values[2]));
    }
}

// The middle field holds a number too large for 64 bits. An apply stops there with a message and
// keeps the form open, whichever of the two applying buttons was pressed.
TEST_F(SettingsDialog, FieldBeyond64BitsStopsTheApply) {
    const QByteArray settingsBefore = Folder.Read(SettingsFile);
    // Created before the form opens, so that it sees both message boxes.
    MessageBoxWatch watch;
    Open([&] {
        for (QPushButton* button : {Form.Button3, Form.Button1}) {
            Type(Form.Edit1, QStringLiteral("200"));
            Type(Form.Edit2, QString(20, QLatin1Char('9')));
            Type(Form.Edit3, QStringLiteral("70"));
            Click(button);
            EXPECT_TRUE(Form.isVisible());
            EXPECT_EQ(Form.Edit2->text(), QString(20, QLatin1Char('9')));
        }
        Click(Form.Button2);
    });
    ASSERT_EQ(watch.Boxes.size(), 2);
    for (const auto& box : watch.Boxes) {
        EXPECT_EQ(box.Title, QStringLiteral("Квадрола"));
        EXPECT_EQ(box.Text, QStringLiteral("'99999999999999999999' is not a valid integer value."));
        EXPECT_EQ(box.Icon, QMessageBox::Critical);
    }
    // Edit1 is taken before Edit2 fails, so 200 remains even after Cancel, while the 70 in Edit3
    // is never reached.
    EXPECT_EQ(SquareSize, 200);
    EXPECT_EQ(FrameWidth, 5);
    EXPECT_EQ(TickInterval, 50);
    // The lines in memory still hold the default, as do the bytes on disk: the failure comes
    // before either is updated.
    EXPECT_EQ(SettingsLines[3], QStringLiteral("dlina=150"));
    EXPECT_EQ(Folder.Read(SettingsFile), settingsBefore);
    EXPECT_TRUE(HistoryLines().isEmpty());
}

TEST_F(SettingsDialog, ApplyThenCancelKeepsTheAppliedValues) {
    Open([&] {
        Type(Form.Edit1, QStringLiteral("300"));
        Click(Form.Button3);
        Type(Form.Edit1, QStringLiteral("100"));
        Click(Form.Button2);
    });
    // Cancel drops the 100 typed later but doesn't undo the earlier Apply.
    EXPECT_EQ(SquareSize, 300);
    EXPECT_EQ(HistoryLines(), QStringList{ExpectedHistoryLine(300, 5, 50)});
    // The next showing starts from the values, not from what was typed.
    Open([&] {
        EXPECT_EQ(Form.Edit1->text(), QStringLiteral("300"));
        Click(Form.Button2);
    });
}

TEST_F(SettingsDialog, EveryApplyAddsItsLine) {
    Open([&] {
        Click(Form.Button3);
        Click(Form.Button1);
    });
    EXPECT_FALSE(Form.isVisible());
    // Two equal lines, one for each button, though no value changed.
    EXPECT_EQ(HistoryLines(), QStringList(2, ExpectedHistoryLine(150, 5, 50)));
}

TEST_F(SettingsDialog, EnterAtTheFirstShowingAppliesAndCloses) {
    // The settings are already loaded, so emptying the file affects only the disk. Enter must
    // bring back all six lines.
    Folder.Write(SettingsFile, QByteArray());
    Open([&] {
        EXPECT_EQ(Form.focusWidget(), Form.Button1);
        QTest::keyClick(Form.focusWidget(), Qt::Key_Return);
    });
    EXPECT_FALSE(Form.isVisible());
    EXPECT_EQ(SettingsFileLines().size(), 6);
    EXPECT_EQ(HistoryLines(), QStringList{ExpectedHistoryLine(150, 5, 50)});
}

TEST_F(SettingsDialog, FocusReturnsWhereItWas) {
    Open([&] {
        Form.Edit2->setFocus();
        // Closing this way applies nothing, which is why one history line is expected at the end.
        Form.close();
    });
    Open([&] {
        EXPECT_EQ(Form.focusWidget(), Form.Edit2);
        // Enter in a field presses the default button.
        QTest::keyClick(Form.Edit2, Qt::Key_Return);
    });
    EXPECT_FALSE(Form.isVisible());
    EXPECT_EQ(HistoryLines().size(), 1);
}

TEST_F(SettingsDialog, EscDoesNothingAndCloseCancels) {
    Open([&] {
        Type(Form.Edit1, QStringLiteral("300"));
        // Esc is sent to the field and to the form, as either could handle it; QDialog would
        // normally close.
        QTest::keyClick(Form.Edit1, Qt::Key_Escape);
        QTest::keyClick(&Form, Qt::Key_Escape);
        EXPECT_TRUE(Form.isVisible());
        Form.close();  // the title bar's close button, Alt+F4
    });
    EXPECT_FALSE(Form.isVisible());
    EXPECT_EQ(SquareSize, 150);
    EXPECT_TRUE(HistoryLines().isEmpty());
}

TEST_F(SettingsDialog, UnwritableSettingsFileStillAppliesAndLogs) {
    // Changed after the fixture has loaded the defaults, so only the write meets the missing
    // folder. The new value and the history line must come through all the same.
    SettingsPath = Folder.File(QStringLiteral("no such folder/") + SettingsFile);
    Open([&] {
        Type(Form.Edit1, QStringLiteral("222"));
        Click(Form.Button1);
    });
    EXPECT_EQ(SquareSize, 222);
    EXPECT_EQ(HistoryLines(), QStringList{ExpectedHistoryLine(222, 5, 50)});
}
