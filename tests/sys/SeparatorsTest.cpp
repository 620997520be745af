// The separators the system layer takes from the locale and puts into paths.
#include "sys/PathParts.h"
#include "sys/TimeSeparatorRule.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

// An empty text, two characters, a letter, a digit, a space and a character outside ASCII each
// fall back to the colon.
TEST(TimeSeparatorOrColon, TakesOneAsciiPunctuationCharacterAndNothingElse) {
    const struct {
        QString written;
        QChar taken;
    } cases[] = {
        {QStringLiteral(":"), u':'}, {QStringLiteral("."), u'.'},  {QStringLiteral("-"), u'-'},
        {QString(), u':'},           {QStringLiteral("::"), u':'}, {QStringLiteral("時"), u':'},
        {QStringLiteral(" "), u':'}, {QStringLiteral("5"), u':'},  {QStringLiteral("h"), u':'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeSeparatorOrColon(c.written), c.taken) << c.written.toStdString();
}

TEST(PathParts, TheFolderKeepsTheRootAndANameJoinsWithOneSeparator) {
#ifdef _WIN32
    EXPECT_EQ(FolderOfPath("C:\\games\\kvadrola.exe"), QByteArray("C:\\games"));
    // The root keeps its separator, because "C:" alone would mean the current folder of that
    // drive.
    EXPECT_EQ(FolderOfPath("C:\\kvadrola.exe"), QByteArray("C:\\"));
    EXPECT_EQ(FolderOfPath("C:/games/kvadrola.exe"), QByteArray("C:/games"));
    EXPECT_EQ(InFolder("C:\\games", "a.txt"), QByteArray("C:\\games\\a.txt"));
    // The root already ends in a separator, so none is added; "C:\\games" above has to gain one.
    EXPECT_EQ(InFolder("C:\\", "a.txt"), QByteArray("C:\\a.txt"));
#else
    EXPECT_EQ(FolderOfPath("/usr/games/kvadrola"), QByteArray("/usr/games"));
    // Cutting at the last separator would leave an empty text here, so the root itself is the
    // answer.
    EXPECT_EQ(FolderOfPath("/kvadrola"), QByteArray("/"));
    EXPECT_EQ(FolderOfPath("a\\b"), QByteArray(".")) << "a backslash is part of a name";
    EXPECT_EQ(InFolder("/usr/games", "a.txt"), QByteArray("/usr/games/a.txt"));
    EXPECT_EQ(InFolder("/", "a.txt"), QByteArray("/a.txt"));
#endif
    // A bare name holds no separator on either system, and its folder is the current one.
    EXPECT_EQ(FolderOfPath("kvadrola"), QByteArray("."));
}

}  // namespace
