/*
 * Pins down the edge cases of the text helpers: reading a number out of mixed text, trimming
 * blanks, lowering letters, taking paths apart and joining them, and picking the largest or
 * smallest value. Most tests walk a table and print the input on a mismatch. ParseNumber has two
 * tests, one for texts that convert and one for digits that do not fit 64 bits and must raise
 * ConvertError.
 */
#include "util/Errors.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// The text is UTF-16 so that a row can hold characters outside ASCII, such as the full-width
// digits.
struct NumberCase {
    const char16_t* text;
    qint64 value;
};

TEST(ParseNumber, KeepsDigitsAndALeadingMinus) {
    // Characters other than digits are skipped rather than ending the number, so "12a3" gives 123
    // and "1,5" gives 15. A minus counts only before the first digit, even after letters: "a-5" is
    // -5 but "1-2" is 12. Repeated minuses count once, and a text without digits gives 0. Leading
    // zeros do not use up the range, as the long row ending in 42 shows.
    const NumberCase cases[] = {
        {u"12a3", 123},
        {u"a-5", -5},
        {u"--5", -5},
        {u"5-", 5},
        {u"1-2", 12},
        {u" 1 2 ", 12},
        {u"007", 7},
        {u"+5", 5},
        {u"1,5", 15},
        {u"", 0},
        {u"-", 0},
        {u"abc", 0},
        {u"-abc", 0},
        {u"-0", 0},
        {u"\uFF11\uFF12", 0},  // full-width digits are not digits here
        {u"200 px", 200},
        {u"12dlina=5", 125},
        {u"9223372036854775807", std::numeric_limits<qint64>::max()},
        {u"-9223372036854775808", std::numeric_limits<qint64>::min()},
        {u"00000000000000000000000000042", 42},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(ParseNumber(QString::fromUtf16(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

struct OverflowCase {
    const char* text;
    const char* digits;  // as the message quotes them
};

// The first and third rows lie one step beyond the largest and smallest qint64, whose exact values
// convert in the test above.
TEST(ParseNumber, FailsBeyond64BitsQuotingTheDigits) {
    // The message quotes what is left after filtering, not the input: "x1-2 99999999999999999999y"
    // loses its letters, blank and inner minus, while a leading minus stays.
    const OverflowCase cases[] = {
        {"9223372036854775808", "9223372036854775808"},
        {"99999999999999999999", "99999999999999999999"},
        {"-9223372036854775809", "-9223372036854775809"},
        {"x1-2 99999999999999999999y", "1299999999999999999999"},
    };
    for (const OverflowCase& c : cases) {
        try {
            ParseNumber(QString::fromLatin1(c.text));
            // Reached only when nothing was thrown; without it a wrongly accepted number would
            // pass unnoticed. The failure is not fatal, so the remaining rows still run.
            ADD_FAILURE() << c.text << " converted";
        } catch (const ConvertError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("'%1' is not a valid integer value").arg(c.digits));
        }
    }
}

TEST(TrimSpaces, RemovesOnlyBlanksAtTheEnds) {
    // Only the ordinary space is trimmed. A tab and a no-break space stay, which rules out
    // QString::trimmed() as a replacement, since that strips all white space.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("   "), QString()},
        {QStringLiteral("\tx"), QStringLiteral("\tx")},
        {QStringLiteral("  a b  "), QStringLiteral("a b")},
        {QStringLiteral("\u00A0a "), QStringLiteral("\u00A0a")},
        {QString(), QString()},
    };
    for (const auto& [text, trimmed] : cases)
        EXPECT_EQ(TrimSpaces(text), trimmed) << text.toStdString();
}

TEST(LowerCyr, LowersLatinAndCyrillicCapitalsOnly) {
    // Only A to Z and А to Я change. Ё and the letters in "ЇЄІЎ" lie outside the А to Я range and
    // keep their case, as do accented Latin capitals. The signs @, [, ` and { stand directly
    // beside the Latin letter ranges and catch a bound that is off by one.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("ПРОГРАММА.INI"), QStringLiteral("программа.ini")},
        {QStringLiteral("ЁЛКА"), QStringLiteral("Ёлка")},
        {QStringLiteral("ЇЄІЎ"), QStringLiteral("ЇЄІЎ")},
        {QStringLiteral("АЯ@[`{"), QStringLiteral("ая@[`{")},
        {QStringLiteral("ÀÉ"), QStringLiteral("ÀÉ")},
        {QString(), QString()},
    };
    for (const auto& [text, lowered] : cases)
        EXPECT_EQ(LowerCyr(text), lowered) << text.toStdString();
}

struct PathCase {
    QString path;
    QString folder;
    QString name;
    QString extension;
};

TEST(SplitPath, TakesFolderNameAndExtensionApart) {
    // The separator is found before the dot: in "C:/dir.old/file" the only dot belongs to the
    // folder, so the extension is empty. "dir/" ends in its separator and has neither name nor
    // extension.
    const PathCase cases[] = {
        {QStringLiteral("C:/dir.old/file"), QStringLiteral("C:/dir.old"), QStringLiteral("file"), QString()},
        {QStringLiteral("a.b.c"), QString(), QStringLiteral("a.b"), QStringLiteral("c")},
        {QStringLiteral("file"), QString(), QStringLiteral("file"), QString()},
        {QStringLiteral("/home/x/История.txt"), QStringLiteral("/home/x"), QStringLiteral("История"),
         QStringLiteral("txt")},
        {QStringLiteral("/x.txt"), QString(), QStringLiteral("x"), QStringLiteral("txt")},
        {QStringLiteral("dir/.hidden"), QStringLiteral("dir"), QString(), QStringLiteral("hidden")},
        {QStringLiteral("dir/"), QStringLiteral("dir"), QString(), QString()},
        {QString(), QString(), QString(), QString()},
#ifdef Q_OS_WIN
        {QStringLiteral("C:\\Игры\\Программа.ini"), QStringLiteral("C:\\Игры"), QStringLiteral("Программа"),
         QStringLiteral("ini")},
        {QStringLiteral("a/b\\c.d"), QStringLiteral("a/b"), QStringLiteral("c"), QStringLiteral("d")},
        {QStringLiteral("a\\b/c.d"), QStringLiteral("a\\b"), QStringLiteral("c"), QStringLiteral("d")},
#else
        // A backslash is part of a name here: an executable may be called "kv\adrola".
        {QStringLiteral("/opt/kv\\adrola"), QStringLiteral("/opt"), QStringLiteral("kv\\adrola"), QString()},
        {QStringLiteral("a/b\\c.d"), QStringLiteral("a"), QStringLiteral("b\\c"), QStringLiteral("d")},
        {QStringLiteral("C:\\Игры\\Программа.ini"), QString(), QStringLiteral("C:\\Игры\\Программа"),
         QStringLiteral("ini")},
#endif
    };
    for (const PathCase& c : cases) {
        const PathParts parts = SplitPath(c.path);
        // QString compares a null and an empty string as equal, so these checks do not tell the
        // two apart.
        EXPECT_EQ(parts.folder, c.folder) << c.path.toStdString();
        EXPECT_EQ(parts.name, c.name) << c.path.toStdString();
        EXPECT_EQ(parts.extension, c.extension) << c.path.toStdString();
        EXPECT_EQ(FolderOf(c.path), c.folder) << c.path.toStdString();
    }
}

TEST(FileNameOf, JoinsNameAndExtensionWithoutTrailingDots) {
    // A name without an extension gets no dot appended, and "/x/file." loses the one it has. A
    // path ending in a separator gives an empty file name.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/x/Программа.ini"), QStringLiteral("Программа.ini")},
        {QStringLiteral("/x/file"), QStringLiteral("file")},
        {QStringLiteral("/x/file."), QStringLiteral("file")},
        {QStringLiteral("bare.txt"), QStringLiteral("bare.txt")},
        {QStringLiteral("a.."), QStringLiteral("a")},
        {QStringLiteral("dir/"), QString()},
#ifdef Q_OS_WIN
        {QStringLiteral("C:\\x\\Программа.ini"), QStringLiteral("Программа.ini")},
        {QStringLiteral("C:\\x\\file."), QStringLiteral("file")},
#else
        {QStringLiteral("/opt/kv\\adrola"), QStringLiteral("kv\\adrola")},
#endif
    };
    for (const auto& [path, name] : cases)
        EXPECT_EQ(FileNameOf(path), name) << path.toStdString();
}

TEST(PathInFolder, JoinsAKnownFolderAndGivesNoPathForAnUnknownOne) {
#ifdef Q_OS_WIN
    const QString folder = QStringLiteral("C:\\Игры");
    const QString inFolder = QStringLiteral("C:\\Игры\\Программа.ini");
    const QString inRoot = QStringLiteral("\\Программа.ini");
#else
    const QString folder = QStringLiteral("/home/игрок");
    const QString inFolder = QStringLiteral("/home/игрок/Программа.ini");
    const QString inRoot = QStringLiteral("/Программа.ini");
#endif
    const QString name = QStringLiteral("Программа.ini");
    EXPECT_EQ(PathInFolder(folder, name), inFolder);
    EXPECT_EQ(FolderOf(PathInFolder(folder, name)), folder);
    // An empty folder still gets the separator in front of the name. Treating it as unknown would
    // lose files that lie in the root.
    EXPECT_EQ(PathInFolder(QString(), name), inRoot);  // the root, as FolderOf gives it
    EXPECT_EQ(PathInFolder(std::nullopt, name), QString());
}

TEST(MaxOfMinOf, CompareSigned) {
    // As an unsigned number this value would be larger than any positive qint32, so it exposes an
    // unsigned comparison: MinOf({least, 0}) would then give 0.
    constexpr qint32 least = std::numeric_limits<qint32>::min();
    EXPECT_EQ(MaxOf({250, 500}), 500);
    EXPECT_EQ(MaxOf({0, -5}), 0);
    EXPECT_EQ(MaxOf({7}), 7);
    // With negative values only, a search that started from 0 instead of an element of the list
    // would wrongly answer 0.
    EXPECT_EQ(MaxOf({least, -1, least}), -1);
    EXPECT_EQ(MinOf({250, 500}), 250);
    EXPECT_EQ(MinOf({0, -5, 3}), -5);
    EXPECT_EQ(MinOf({least, 0}), least);
}

}  // namespace
