/*
 * Drives the settings dialog the way a user would and checks four things: the text in the fields,
 * the values in GameSettings, the lines of the settings file and the lines of the journal. The
 * fixture owns the dialog together with the objects it is bound to, so the effect of a click can
 * be read from them afterwards. A test passes open() a lambda that types and clicks while the
 * dialog is modal, then checks the results once it has closed. Apply leaves the dialog open, so a
 * lambda that applies still has to cancel or press OK. Tests needing another language or an
 * unwritable file build their own dialog.
 */
#include "DialogDriving.h"
#include "dialogs/SettingsDialog.h"
#include "model/GameTitle.h"
#include "storage/Journal.h"
#include "storage/LineFiles.h"
#include "storage/SettingsFile.h"
#include "support/InterfaceTexts.h"
#include "support/Modal.h"
#include "support/QtPrinting.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Reads the file again on each call, so the checks see what was written and not a copy held in
// memory.
QStringList LinesOf(const QString& path) {
    QStringList lines;
    ReadLineFile(lines, path);
    return lines;
}

// The three leading spaces belong to the line. ExpectedJournalLine(300, 5, 50) ends in "dlina =
// 300; delta = 5; interval = 50".
QString ExpectedJournalLine(int square, int frame, int interval) {
    return QStringLiteral("   Параметры: dlina = %1; delta = %2; interval = %3").arg(square).arg(frame).arg(interval);
}

// The settings dialog over a fresh folder with the default settings file, as
// the game leaves it at start-up.
class SettingsDialogTest : public ::testing::Test {
protected:
    // The members, the dialog included, are built before this body runs, so the dialog exists
    // before the settings are loaded. It can show the right values only because it takes them at
    // each showing. load() has to come before readInto(), which copies the loaded values into
    // `settings`.
    SettingsDialogTest() {
        settingsFile.load();
        settingsFile.readInto(settings);
        journal.createIfMissing();
    }

    // Finds the field by its object name, so renaming a widget in the dialog breaks these tests at
    // run time, not at compile time. An unknown name gives a null pointer, which the callers don't
    // check.
    QLineEdit* edit(const char* name) const { return dialog.findChild<QLineEdit*>(name); }
    QPushButton* button(const char* name) const { return dialog.findChild<QPushButton*>(name); }
    QLineEdit* squareSizeEdit() const { return edit("squareSizeEdit"); }
    QLineEdit* frameWidthEdit() const { return edit("frameWidthEdit"); }
    QLineEdit* tickIntervalEdit() const { return edit("tickIntervalEdit"); }
    QPushButton* okButton() const { return button("okButton"); }
    QPushButton* cancelButton() const { return button("cancelButton"); }
    QPushButton* applyButton() const { return button("applyButton"); }

    // Shows the dialog modally; `user` plays the user and should close it.
    void open(std::function<void()> user) {
        // The answer has to be arranged before exec(), which doesn't return until the dialog
        // closes. For the same reason lambdas may capture the test's locals by reference.
        AnswerNextModal([user](QWidget*) { user(); });
        dialog.exec();
    }

    void type(QLineEdit* field, const QString& text) {
        // A field already holds the current value when the dialog opens, so without clearing, the
        // new text would join the old. Clearing also leaves the field empty when `text` is empty.
        field->clear();
        TypeText(field, text);
    }

    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    QStringList journalLines() const { return LinesOf(journal.path()); }

    // The order of these members matters: the file and the journal take the folder's path, and the
    // dialog is given the three objects before it. Destruction runs in reverse, so the dialog goes
    // first and the folder last.
    TempFolder folder;
    SettingsFile settingsFile{folder.path()};
    Journal journal{folder.path()};
    GameSettings settings;
    SettingsDialog dialog{settings, settingsFile, journal};
};

}  // namespace

// Pins the layout to exact pixels, so moving or resizing a control means changing the numbers here
// too. The dialog is never shown; the geometry is already set when it is constructed.
TEST_F(SettingsDialogTest, DesignedLayout) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Параметры игры (настройки игры)"));
    EXPECT_EQ(dialog.size(), QSize(382, 90));
    EXPECT_EQ(squareSizeEdit()->geometry(), QRect(144, 8, 33, 21));
    EXPECT_EQ(frameWidthEdit()->geometry(), QRect(344, 8, 33, 21));
    EXPECT_EQ(tickIntervalEdit()->geometry(), QRect(256, 32, 33, 21));
    EXPECT_EQ(okButton()->geometry(), QRect(64, 56, 75, 25));
    EXPECT_EQ(cancelButton()->geometry(), QRect(152, 56, 75, 25));
    EXPECT_EQ(applyButton()->geometry(), QRect(240, 56, 75, 25));
    EXPECT_EQ(okButton()->text(), QStringLiteral("OK"));
    EXPECT_EQ(cancelButton()->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(applyButton()->text(), QStringLiteral("Применить"));
    EXPECT_TRUE(okButton()->isDefault());
    // Each caption stays clear of the field beside it; a screen reader hears
    // each field's name and range.
    const struct {
        const char* label;
        QString caption;
        QLineEdit* field;
        QString name;
        QString range;
    } labels[] = {
        {"squareSizeLabel", QStringLiteral("Размер квадрата (50-400):"), squareSizeEdit(),
         QStringLiteral("Размер квадрата"), QStringLiteral("От 50 до 400 пикселов")},
        {"frameWidthLabel", QStringLiteral("Ширина рамки квадрата (2-20):"), frameWidthEdit(),
         QStringLiteral("Ширина рамки квадрата"), QStringLiteral("От 2 до 20 пикселов")},
        {"tickIntervalLabel", QStringLiteral("Интервал обновления (10-100 мс):"), tickIntervalEdit(),
         QStringLiteral("Интервал обновления"), QStringLiteral("От 10 до 100 миллисекунд")},
    };
    for (const auto& l : labels) {
        const auto* label = dialog.findChild<QLabel*>(l.label);
        // ASSERT ends the test here, as the lines below would dereference a null label.
        ASSERT_NE(label, nullptr) << l.label;
        EXPECT_EQ(label->text(), l.caption);
        EXPECT_LE(label->geometry().right(), l.field->x()) << l.label;
        EXPECT_EQ(label->height(), 13) << l.label;
        EXPECT_EQ(l.field->accessibleName(), l.name);
        EXPECT_EQ(l.field->accessibleDescription(), l.range);
    }
}

// A plain TEST and not the fixture, whose dialog would be built before the body could install the
// English texts. Here the translation is in place first and the dialog is constructed under it.
// Nothing is loaded from the settings file, since only captions and accessible texts are checked.
TEST(SettingsDialogInEnglish, CaptionsAndRangesAreTranslatedWithTheRangesFilledIn) {
    const EnglishInterface english;
    ASSERT_TRUE(english.installed());
    TempFolder folder;
    SettingsFile settingsFile{folder.path()};
    Journal journal{folder.path()};
    GameSettings settings;
    SettingsDialog dialog{settings, settingsFile, journal};
    const struct {
        const char* label;
        const char* field;
        QString caption;
        QString name;
        QString range;
    } fields[] = {
        {"squareSizeLabel", "squareSizeEdit", QStringLiteral("Square size (50-400):"), QStringLiteral("Square size"),
         QStringLiteral("From 50 to 400 pixels")},
        {"frameWidthLabel", "frameWidthEdit", QStringLiteral("Frame width (2-20):"), QStringLiteral("Frame width"),
         QStringLiteral("From 2 to 20 pixels")},
        {"tickIntervalLabel", "tickIntervalEdit", QStringLiteral("Tick interval (10-100 ms):"),
         QStringLiteral("Tick interval"), QStringLiteral("From 10 to 100 milliseconds")},
    };
    for (const auto& f : fields) {
        // The lookup uses the same object names as in the Russian test: translation changes the
        // texts, not the names.
        const auto* label = dialog.findChild<QLabel*>(f.label);
        const auto* field = dialog.findChild<QLineEdit*>(f.field);
        ASSERT_NE(label, nullptr) << f.label;
        ASSERT_NE(field, nullptr) << f.field;
        EXPECT_EQ(label->text(), f.caption);
        EXPECT_EQ(field->accessibleName(), f.name);
        EXPECT_EQ(field->accessibleDescription(), f.range);
    }
}

// A hand-edited file may hold values out of range: shown as they are,
// brought into range when applied.
TEST_F(SettingsDialogTest, ShowsTheCurrentSettings) {
    // Written after the fixture has loaded the defaults, so the file must be loaded and read again
    // for 1000 and -3 to reach `settings`. Neither step brings them into range.
    folder.write(SettingsFile::FileName, "dlina=1000\r\ndelta=-3\r\ninterval=70\r\n");
    settingsFile.load();
    settingsFile.readInto(settings);
    open([&] {
        EXPECT_EQ(squareSizeEdit()->text(), QStringLiteral("1000"));
        EXPECT_EQ(frameWidthEdit()->text(), QStringLiteral("-3"));
        EXPECT_EQ(tickIntervalEdit()->text(), QStringLiteral("70"));
        // OK applies the untouched fields, so 1000 becomes 400, -3 becomes 2, and 70 stays.
        click(okButton());
    });
    EXPECT_EQ(settings.squareSize, 400);
    EXPECT_EQ(settings.frameWidth, 2);
    EXPECT_EQ(settings.tickInterval, 70);
    // The hand-written file had three lines and no headings. Skipping three lines and finding
    // exactly the values shows that applying rewrote the file in its full six-line layout.
    EXPECT_EQ(LinesOf(settingsFile.path()).mid(3),
              (QStringList{QStringLiteral("dlina=400"), QStringLiteral("delta=2"), QStringLiteral("interval=70")}));
}

// The fields have no length limit: a pasted text is read whole.
TEST_F(SettingsDialogTest, FieldsTakeTextOfAnyLength) {
    // QLineEdit keeps 32767 characters by default, which would cut off the final "00" and leave
    // "2", brought up to 50. Only the whole text, with its spaces skipped, gives 200.
    const QString pasted = QStringLiteral("2") + QString(40000, QLatin1Char(' ')) + QStringLiteral("00");
    open([&] {
        squareSizeEdit()->clear();
        // insert() puts the text in at one stroke, as a paste does, and obeys the field's length
        // limit.
        squareSizeEdit()->insert(pasted);
        click(applyButton());
        click(cancelButton());
    });
    EXPECT_EQ(settings.squareSize, 200);
}

// Characters that don't belong to a number are skipped and the rest is brought into range: "3-00"
// gives 300, "1,5" gives 15, and "1 000" gives 1000, so 20 for the frame. Text without digits,
// such as "abc", "" or "-", gives the lower limit.
TEST_F(SettingsDialogTest, AppliedValuesAreBroughtIntoRange) {
    // 4294967446 is 2^32 + 150 and -4294967291 is -2^32 + 5, so cut to 32 bits they would pass as
    // 150 and 5. The expected 400 and 2 rule that out. 9223372036854775807 and
    // -9223372036854775808 are the ends of the signed 64-bit range and are still accepted.
    const struct {
        QString fields[3];
        int values[3];
    } cases[] = {
        {{"150", "5", "50"}, {150, 5, 50}},
        {{"abc", "", "-30"}, {50, 2, 10}},
        {{"3-00", "1 000", "2147483648"}, {300, 20, 100}},
        {{"1000", "1", "-"}, {400, 2, 10}},
        // The comparison is on the whole number, not on its low 32 bits.
        {{"4294967446", "-4294967291", "9223372036854775807"}, {400, 2, 100}},
        {{"-9223372036854775808", "1,5", "0070"}, {50, 15, 70}},
    };
    // The cases share one fixture, so the journal grows by one line per case and this count is its
    // expected length.
    int applied = 0;
    for (const auto& c : cases) {
        open([&] {
            type(squareSizeEdit(), c.fields[0]);
            type(frameWidthEdit(), c.fields[1]);
            type(tickIntervalEdit(), c.fields[2]);
            click(applyButton());
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(squareSizeEdit()->text(), c.fields[0]) << "the fields keep what was typed";
            click(cancelButton());
        });
        ++applied;
        const QString what = c.fields[0] + " " + c.fields[1] + " " + c.fields[2];
        EXPECT_EQ(settings.squareSize, c.values[0]) << what.toStdString();
        EXPECT_EQ(settings.frameWidth, c.values[1]) << what.toStdString();
        EXPECT_EQ(settings.tickInterval, c.values[2]) << what.toStdString();
        // Compares the whole file, so a repeated apply must replace the values and not append to
        // them.
        EXPECT_EQ(LinesOf(settingsFile.path()),
                  (QStringList{QStringLiteral("[Программа: Квадрола]"), QString(),
                               QStringLiteral("[Настройки пользователя программы]"),
                               QStringLiteral("dlina=%1").arg(c.values[0]), QStringLiteral("delta=%1").arg(c.values[1]),
                               QStringLiteral("interval=%1").arg(c.values[2])}))
            << what.toStdString();
        const QStringList lines = journalLines();
        // Also guards last(), which must not be called on an empty list.
        ASSERT_EQ(lines.size(), applied);
        EXPECT_EQ(lines.last(), ExpectedJournalLine(c.values[0], c.values[1], c.values[2]));
    }
}

// Twenty nines don't fit in 64 bits, where the largest value has 19 digits. The bad field is the
// second of three, which shows how far an apply gets before it stops.
TEST_F(SettingsDialogTest, FieldBeyond64BitsStopsTheApply) {
    const QByteArray settingsBefore = folder.read(SettingsFile::FileName);
    MessageBoxWatch watch;
    open([&] {
        // Both buttons apply, so each must report the error and leave the dialog open with the
        // text unchanged. That makes the two boxes counted below.
        for (QPushButton* button : {applyButton(), okButton()}) {
            type(squareSizeEdit(), QStringLiteral("200"));
            type(frameWidthEdit(), QString(20, QLatin1Char('9')));
            type(tickIntervalEdit(), QStringLiteral("70"));
            click(button);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(frameWidthEdit()->text(), QString(20, QLatin1Char('9')));
        }
        click(cancelButton());
    });
    ASSERT_EQ(watch.boxes.size(), 2);
    for (const auto& box : watch.boxes) {
        EXPECT_EQ(box.title, QStringLiteral("Квадрола"));
        EXPECT_EQ(box.text, QStringLiteral("'99999999999999999999' is not a valid integer value."));
        EXPECT_EQ(box.icon, QMessageBox::Critical);
    }
    // The square size was taken before the frame width failed, and Cancel doesn't take it back.
    // The frame and the interval keep their defaults, though the 70 typed was valid.
    EXPECT_EQ(settings.squareSize, 200);
    EXPECT_EQ(settings.frameWidth, 5);
    EXPECT_EQ(settings.tickInterval, 50);
    EXPECT_EQ(settingsFile.lines()[3], QStringLiteral("dlina=150"));
    EXPECT_EQ(folder.read(SettingsFile::FileName), settingsBefore);
    EXPECT_TRUE(journalLines().isEmpty());
}

TEST_F(SettingsDialogTest, ApplyThenCancelKeepsTheAppliedValues) {
    open([&] {
        type(squareSizeEdit(), QStringLiteral("300"));
        click(applyButton());
        type(squareSizeEdit(), QStringLiteral("100"));
        click(cancelButton());
    });
    EXPECT_EQ(settings.squareSize, 300);
    // One line only: the 100 typed after Apply was cancelled and leaves no trace.
    EXPECT_EQ(journalLines(), QStringList{ExpectedJournalLine(300, 5, 50)});
    // The next showing starts from the values, not from what was typed.
    open([&] {
        EXPECT_EQ(squareSizeEdit()->text(), QStringLiteral("300"));
        click(cancelButton());
    });
}

// Nothing is changed in the fields, yet Apply and OK each log a line, so equal values are not
// merged.
TEST_F(SettingsDialogTest, EveryApplyAddsItsLine) {
    open([&] {
        click(applyButton());
        click(okButton());
    });
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(journalLines(), QStringList(2, ExpectedJournalLine(150, 5, 50)));
}

TEST_F(SettingsDialogTest, EnterAtTheFirstShowingAppliesAndCloses) {
    // Emptied on disk after the fixture loaded it. The six lines found later show that applying
    // writes the whole file, even with no value changed.
    folder.write(SettingsFile::FileName, QByteArray());
    open([&] {
        EXPECT_EQ(dialog.focusWidget(), okButton());
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(LinesOf(settingsFile.path()).size(), 6);
    EXPECT_EQ(journalLines(), QStringList{ExpectedJournalLine(150, 5, 50)});
}

TEST_F(SettingsDialogTest, FocusReturnsWhereItWas) {
    open([&] {
        frameWidthEdit()->setFocus();
        // Closes without applying, so the single journal line at the end comes from Enter in the
        // second showing.
        dialog.close();
    });
    open([&] {
        EXPECT_EQ(dialog.focusWidget(), frameWidthEdit());
        // Enter in a field presses the default button.
        QTest::keyClick(frameWidthEdit(), Qt::Key_Return);
    });
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(journalLines().size(), 1);
}

TEST_F(SettingsDialogTest, EscDoesNothingAndCloseCancels) {
    open([&] {
        type(squareSizeEdit(), QStringLiteral("300"));
        // A plain QDialog closes on Esc. The key goes to a field and then to the dialog itself, so
        // neither route may close it.
        QTest::keyClick(squareSizeEdit(), Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        dialog.close();  // the title bar's close button, Alt+F4
    });
    EXPECT_FALSE(dialog.isVisible());
    // The 300 typed above was never applied, so the default stays.
    EXPECT_EQ(settings.squareSize, 150);
    EXPECT_TRUE(journalLines().isEmpty());
}

TEST_F(SettingsDialogTest, UnwritableSettingsFileStillAppliesAndLogs) {
    // The folder named here is never created, so the settings file can't be written.
    SettingsFile unwritable(folder.file(QStringLiteral("no such folder")));
    unwritable.load();
    // A second dialog, because the fixture's own is bound to the writable file. It shares
    // `settings` and `journal`, where the results are checked.
    SettingsDialog over(settings, unwritable, journal);
    // open() would run the fixture's dialog, so the answer and exec() are spelled out here for
    // `over`.
    AnswerNextModal([&](QWidget*) {
        type(over.findChild<QLineEdit*>("squareSizeEdit"), QStringLiteral("222"));
        click(over.findChild<QPushButton*>("okButton"));
    });
    over.exec();
    EXPECT_FALSE(over.isVisible());
    EXPECT_EQ(settings.squareSize, 222);
    EXPECT_EQ(journalLines(), QStringList{ExpectedJournalLine(222, 5, 50)});
}
