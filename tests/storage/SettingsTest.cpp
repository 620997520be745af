/*
 * Checks the settings text at two levels: the key functions on plain lists of lines, then
 * SettingsFile on a file in a temporary folder. The file tests start with load(), which rewrites a
 * plain or missing file in a fixed form; readInto() then turns the value texts into numbers.
 * Normalising keeps a value's text as it stands, so the bytes on disk and the numbers are checked
 * apart.
 */
#include "Entries.h"
#include "storage/LineFiles.h"
#include "storage/SettingsFile.h"
#include "storage/SettingsKeys.h"
#include "support/TempFolder.h"
#include "util/Errors.h"

#include <QFileInfo>
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

const QString Name = QStringLiteral("Программа.ini");

// Six lines: a header, a blank, a second header and the three keys in fixed order. The values go
// in as raw bytes, so a case can expect text that is no number.
QByteArray Normalised(const QByteArray& dlina, const QByteArray& delta, const QByteArray& interval) {
    return "[\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0: \xCA\xE2\xE0\xE4\xF0\xEE\xEB\xE0]\r\n\r\n"
           "[\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8 \xEF\xEE\xEB\xFC\xE7\xEE\xE2\xE0\xF2\xE5\xEB\xFF "
           "\xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xFB]\r\n"
           "dlina=" +
           dlina + "\r\ndelta=" + delta + "\r\ninterval=" + interval + "\r\n";
}

TEST(SettingsKeys, TheLastLineContainingTheKeyHoldsItsValue) {
    const QStringList lines = {QStringLiteral("dlina=100"), QStringLiteral("xdelta=7"), QStringLiteral("dlina=200"),
                               QStringLiteral("DLINA=300"), QStringLiteral("interval=12interval=5")};
    // The key is matched anywhere in a line and by case: DLINA=300 at index 3 is passed over, and
    // index 2 wins over index 0.
    EXPECT_EQ(FindKeyLine(lines, FileKey(SquareSizeSetting)), 2);
    EXPECT_EQ(FindKeyLine(lines, QStringLiteral("nothing=")), -1);
    EXPECT_EQ(ValueOfKey(lines, FileKey(SquareSizeSetting), QStringLiteral("150")), QStringLiteral("200"));
    EXPECT_EQ(ValueOfKey(lines, FileKey(FrameWidthSetting), QStringLiteral("5")), QStringLiteral("7"));
    // The value starts after the key's first occurrence and runs to the line's end, so the second
    // interval= stays part of it.
    EXPECT_EQ(ValueOfKey(lines, FileKey(TickIntervalSetting), QStringLiteral("50")), QStringLiteral("12interval=5"));
    EXPECT_EQ(ValueOfKey(lines, QStringLiteral("nothing="), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_EQ(SettingText(lines, FrameWidthSetting), QStringLiteral("7"));
    EXPECT_EQ(SettingText({QStringLiteral("delta=7")}, TickIntervalSetting), QStringLiteral("50"));
}

TEST(SettingsKeys, SetKeyValueReplacesTheKeysWholeLineOrAppends) {
    QStringList lines = {QStringLiteral("a"), QStringLiteral("xdelta=7"), QStringLiteral("b")};
    // The line xdelta=7 is found because it contains delta=, and the x before the key is lost with
    // the old value.
    SetKeyValue(lines, FileKey(FrameWidthSetting), QStringLiteral("9"));
    SetKeyValue(lines, FileKey(SquareSizeSetting), QStringLiteral("-3"));
    EXPECT_EQ(lines, QStringList({QStringLiteral("a"), QStringLiteral("delta=9"), QStringLiteral("b"),
                                  QStringLiteral("dlina=-3")}));
    QStringList empty;
    SetKeyValue(empty, FileKey(TickIntervalSetting), QString());
    EXPECT_EQ(empty, QStringList({QStringLiteral("interval=")}));
}

struct StartCase {
    const char* what;
    bool exists;
    QByteArray before;
    QByteArray after;  // the file after LoadSettings
    // What readInto() gives, which can differ from the text in `after`: 4294967446 stays in the
    // file but reads as 4294967446 - 4294967296 = 150.
    qint32 square, frame, tick;
};

TEST(SettingsFile, LoadNormalisesTheFileAndReadIntoTakesTheValues) {
    // Reading skips characters that are not digits: " 200 px" gives 200, "12dlina=5" gives 125,
    // and a value without digits gives 0. The low 32 bits are taken as signed, so 2147483648
    // becomes -2147483648. An absent key gets its default, while an empty value stays empty and
    // reads as 0.
    const StartCase cases[] = {
        {"missing file", false, {}, Normalised("150", "5", "50"), 150, 5, 50},
        {"empty file", true, {}, Normalised("150", "5", "50"), 150, 5, 50},
        {"one key", true, "dlina=300", Normalised("300", "5", "50"), 300, 5, 50},
        {"last duplicate wins", true, "dlina=100\r\ndlina=200\r\n", Normalised("200", "5", "50"), 200, 5, 50},
        {"text before the key", true, "xdlina=7\n", Normalised("7", "5", "50"), 7, 5, 50},
        {"empty value", true, "dlina=\r\n", Normalised("", "5", "50"), 0, 5, 50},
        {"value with blanks", true, "dlina= 200 px\r\n", Normalised(" 200 px", "5", "50"), 200, 5, 50},
        {"capital key", true, "DLINA=300\r\n", Normalised("150", "5", "50"), 150, 5, 50},
        {"negative", true, "dlina=-30\r\n", Normalised("-30", "5", "50"), -30, 5, 50},
        {"low 32 bits", true, "dlina=4294967446\r\n", Normalised("4294967446", "5", "50"), 150, 5, 50},
        {"wraps negative", true, "delta=2147483648\r\n", Normalised("150", "2147483648", "50"), 150,
         std::numeric_limits<qint32>::min(), 50},
        {"key inside value", true, "dlina=12dlina=5\r\n", Normalised("12dlina=5", "5", "50"), 125, 5, 50},
        {"comments and order", true, "; c\r\ninterval=30\r\n[x]\r\nother=1\r\ndelta=2\r\ndlina=90\r\n",
         Normalised("90", "2", "30"), 90, 2, 30},
        {"bytes kept", true, "delta=\x98\xFF\xC0\r\n", Normalised("150", "\x98\xFF\xC0", "50"), 150, 0, 50},
        {"binary", true, QByteArray("\x01\x02\r\x00dlina=5\r\n", 13), Normalised("150", "5", "50"), 150, 5, 50},
    };
    for (const StartCase& c : cases) {
        TempFolder folder;
        if (c.exists)
            folder.write(Name, c.before);
        SettingsFile file(folder.path());
        file.load();
        EXPECT_EQ(file.path(), folder.file(Name)) << c.what;
        EXPECT_EQ(folder.read(Name), c.after) << c.what;
        GameSettings settings;
        file.readInto(settings);
        EXPECT_EQ(settings.squareSize, c.square) << c.what;
        EXPECT_EQ(settings.frameWidth, c.frame) << c.what;
        EXPECT_EQ(settings.tickInterval, c.tick) << c.what;
    }
}

TEST(SettingsFile, ReadIntoStopsAtAValueBeyond64Bits) {
    TempFolder folder;
    // Twenty nines are beyond 64 bits, yet load() keeps them because it only carries text over;
    // the error comes from readInto().
    folder.write(Name, "dlina=90\r\ndelta=99999999999999999999\r\ninterval=30\r\n");
    SettingsFile file(folder.path());
    file.load();
    EXPECT_EQ(folder.read(Name), Normalised("90", "99999999999999999999", "30"));
    GameSettings settings = UnreadSettings;
    try {
        file.readInto(settings);
        ADD_FAILURE() << "no error";
    } catch (const ConvertError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("'99999999999999999999' is not a valid integer value"));
    }
    // The values are stored one by one: 90 is in place before the throw, and interval=30 is not
    // reached.
    EXPECT_EQ(settings.squareSize, 90);
    EXPECT_EQ(settings.frameWidth, 0);
    EXPECT_EQ(settings.tickInterval, 0);
}

TEST(SettingsFile, LoadLeavesAnEntryThatIsNotAPlainFileAlone) {
    for (MadeEntry kind : NotPlainFiles) {
        TempFolder folder;
        MakeEntry(folder.path(), Name, kind, "dlina=300\r\n");
        // Taken after MakeEntry, since a symbolic link brings its target as a second entry.
        const QStringList before = EntryNames(folder.path());
        SettingsFile file(folder.path());
        file.load();
        GameSettings settings;
        file.readInto(settings);
        // The default, not the 300 handed to MakeEntry.
        EXPECT_EQ(settings.squareSize, 150);
        EXPECT_EQ(EntryNames(folder.path()), before);
    }
}

TEST(SettingsFile, SavePutsTheThreeValuesIntoTheLinesAndTheFile) {
    TempFolder folder;
    SettingsFile file(folder.path());
    file.load();
    file.save({250, -1, 20});
    EXPECT_EQ(folder.read(Name), Normalised("250", "-1", "20"));
    // The three key lines were replaced in place; appending them would give nine.
    EXPECT_EQ(file.lines().size(), 6);
}

}  // namespace
