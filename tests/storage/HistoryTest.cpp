/*
 * Checks the text of the history's lines and the file that takes them. The line functions return
 * text without a line end; AppendHistory adds CR LF and writes it in code page 1251. No call is
 * given a folder: the path is in the shared HistoryPath, so each file test makes its TempFolder
 * first, then calls OpenHistory, and appends only after that.
 */
#include "Entries.h"
#include "support/TempFolder.h"
#include "game/GameValues.h"
#include "storage/HistoryLines.h"

#include <QFile>
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

const QString Name = QStringLiteral("История.txt");

TEST(HistoryLines, HaveTheirFixedForms) {
    EXPECT_EQ(PlayerLine(QStringLiteral("Игрок"), QStringLiteral("05.03.2014 09:07:03")),
              QStringLiteral("Игрок :> 05.03.2014 09:07:03"));
    EXPECT_EQ(VictoryLine(), QStringLiteral("   Победа!"));
    EXPECT_EQ(DefeatLine(-12), QStringLiteral("   Поражение! Ошибка -12 пикселов!"));
    EXPECT_EQ(DefeatLine(7), QStringLiteral("   Поражение! Ошибка 7 пикселов!"));
    EXPECT_EQ(SettingsLine(150, 5, -50), QStringLiteral("   Параметры: dlina = 150; delta = 5; interval = -50"));
}

TEST(OpenHistory, CreatesAnEmptyFileOnlyWhereThereIsNone) {
    TempFolder folder;
    OpenHistory();
    EXPECT_EQ(HistoryPath, folder.File(Name));
    EXPECT_TRUE(QFile::exists(folder.File(Name)));
    EXPECT_EQ(folder.Read(Name), QByteArray());
    folder.Write(Name, "kept\r\n");
    OpenHistory();
    EXPECT_EQ(folder.Read(Name), QByteArray("kept\r\n"));
}

TEST(OpenHistory, LeavesAFolderOfThatNameAlone) {
    TempFolder folder;
    // The name differs from Name in case alone, so the test counts on a file system that ignores
    // case; the single entry left shows that neither call made a file beside the folder.
    MakeEntry(folder.Path(), QStringLiteral("ИСТОРИЯ.txt"), TMadeEntry::Directory);
    OpenHistory();
    AppendHistory(VictoryLine());
    EXPECT_EQ(EntryNames(folder.Path()), QStringList({QStringLiteral("ИСТОРИЯ.txt")}));
}

TEST(AppendHistory, WritesTheLinesInOrderAndRecreatesADeletedFile) {
    TempFolder folder;
    OpenHistory();
    AppendHistory(PlayerLine(QStringLiteral("Игрок"), QStringLiteral("05.03.2014 09:07:03")));
    AppendHistory(DefeatLine(-12));
    EXPECT_EQ(folder.Read(Name), QByteArray("\xC8\xE3\xF0\xEE\xEA :> 05.03.2014 09:07:03\r\n"
                                            "   \xCF\xEE\xF0\xE0\xE6\xE5\xED\xE8\xE5! \xCE\xF8\xE8\xE1\xEA\xE0 -12 "
                                            "\xEF\xE8\xEA\xF1\xE5\xEB\xEE\xE2!\r\n"));
    ASSERT_TRUE(QFile::remove(folder.File(Name)));
    // No second OpenHistory is needed: the append makes the file anew, holding this line alone.
    AppendHistory(VictoryLine());
    EXPECT_EQ(folder.Read(Name), QByteArray("   \xCF\xEE\xE1\xE5\xE4\xE0!\r\n"));
}

}  // namespace
