#include "Entries.h"
#include "storage/HistoryLines.h"
#include "storage/Journal.h"
#include "support/TempFolder.h"

#include "sys/Locale.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

const QString Name = QStringLiteral("История.txt");

TEST(NowText, IsTheLocalTimeAsDayMonthYearHoursMinutesSeconds) {
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QString text = NowText();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    const QString separator = QRegularExpression::escape(TimeSeparator());
    const QRegularExpression form(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d%1\\d\\d%1\\d\\d$").arg(separator));
    ASSERT_TRUE(form.match(text).hasMatch()) << text.toStdString();
    QString standard = text;
    standard.replace(TimeSeparator(), u':');
    const QDateTime read = QDateTime::fromString(standard, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    EXPECT_GE(read, before.addMSecs(-before.time().msec()));
    EXPECT_LE(read, after);
}

TEST(HistoryLines, HaveTheirFixedForms) {
    EXPECT_EQ(PlayerLine(QStringLiteral("Игрок"), QStringLiteral("05.03.2014 09:07:03")),
              QStringLiteral("Игрок :> 05.03.2014 09:07:03"));
    EXPECT_EQ(VictoryLine(), QStringLiteral("   Победа!"));
    EXPECT_EQ(DefeatLine(-12), QStringLiteral("   Поражение! Ошибка -12 пикселов!"));
    EXPECT_EQ(DefeatLine(7), QStringLiteral("   Поражение! Ошибка 7 пикселов!"));
    EXPECT_EQ(SettingsLine(150, 5, -50), QStringLiteral("   Параметры: dlina = 150; delta = 5; interval = -50"));
}

TEST(Journal, OpenCreatesAnEmptyFileOnlyWhereThereIsNone) {
    TempFolder folder;
    Journal history(folder.path());
    history.createIfMissing();
    EXPECT_EQ(history.path(), folder.file(Name));
    EXPECT_TRUE(QFile::exists(folder.file(Name)));
    EXPECT_EQ(folder.read(Name), QByteArray());
    folder.write(Name, "kept\r\n");
    history.createIfMissing();
    EXPECT_EQ(folder.read(Name), QByteArray("kept\r\n"));
}

TEST(Journal, LeavesAFolderOfThatNameAlone) {
    TempFolder folder;
    MakeEntry(folder.path(), QStringLiteral("ИСТОРИЯ.txt"), MadeEntry::Directory);
    Journal history(folder.path());
    history.createIfMissing();
    history.record(GameWon{});
    EXPECT_EQ(EntryNames(folder.path()), QStringList({QStringLiteral("ИСТОРИЯ.txt")}));
}

TEST(Journal, RecordsEachEventAsItsLineInOrderAndRecreatesADeletedFile) {
    TempFolder folder;
    Journal history(folder.path());
    history.createIfMissing();
    history.record(PlayerNamed{QStringLiteral("Игрок")});
    history.record(GameLost{-12});
    history.record(SettingsApplied{{200, 10, 20}});
    const QByteArray written = folder.read(Name);
    const QByteArray playerLine = written.left(written.indexOf("\r\n") + 2);
    // "Игрок :> " and the moment of writing.
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^\xC8\xE3\xF0\xEE\xEA :> \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d.\\d\\d.\\d\\d\r\n$"))
                    .match(QString::fromLatin1(playerLine))
                    .hasMatch())
        << playerLine.toStdString();
    EXPECT_EQ(written.mid(playerLine.size()),
              QByteArray("   \xCF\xEE\xF0\xE0\xE6\xE5\xED\xE8\xE5! \xCE\xF8\xE8\xE1\xEA\xE0 -12 "
                         "\xEF\xE8\xEA\xF1\xE5\xEB\xEE\xE2!\r\n"
                         "   \xCF\xE0\xF0\xE0\xEC\xE5\xF2\xF0\xFB: dlina = 200; delta = 10; "
                         "interval = 20\r\n"));
    ASSERT_TRUE(QFile::remove(folder.file(Name)));
    history.record(GameWon{});
    EXPECT_EQ(folder.read(Name), QByteArray("   \xCF\xEE\xE1\xE5\xE4\xE0!\r\n"));
}

}  // namespace
