// The one folder of the player's files: beside the executable where the game
// may write them there, else the player's data folder, made when missing.
#include "Entries.h"
#include "storage/PlayerFolder.h"

#include "support/QtPrinting.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <optional>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

const QString Settings = QStringLiteral("Программа.ini");
const QString History = QStringLiteral("История.txt");

TEST(PlayerFolder, IsBesideTheExecutableWhereThatFolderCanBeWritten) {
    TempFolder beside;
    TempFolder data;
    const QString dataFolder = data.File(QStringLiteral("kvadrola"));
    EXPECT_EQ(PlayerFolder(beside.Path(), dataFolder), beside.Path());
    beside.Write(Settings, "[x]\r\n");
    beside.Write(History, "");
    EXPECT_EQ(PlayerFolder(beside.Path(), dataFolder), beside.Path());
    EXPECT_FALSE(QFileInfo::exists(dataFolder)) << "made although unused";
}

TEST(PlayerFolder, IsTheDataFolderMadeWhenMissingWhereTheExecutablesFolderIsUnknown) {
    TempFolder data;
    const QString dataFolder = data.File(QStringLiteral("share/kvadrola"));
    EXPECT_EQ(PlayerFolder(std::nullopt, dataFolder), dataFolder);
    const QFileInfo made(dataFolder);
    EXPECT_TRUE(made.isDir());
#ifndef _WIN32
    // On Windows the folder takes the access list of the profile it lies in.
    EXPECT_EQ(made.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup), 0);
#endif
    EXPECT_EQ(PlayerFolder(std::nullopt, dataFolder), dataFolder) << "an existing folder is taken as it is";
    EXPECT_EQ(PlayerFolder(std::nullopt, std::nullopt), std::nullopt);
}

// Which of the places cannot be written: the folder, or one of the files in it.
struct TReadOnlyCase {
    const char* What;
    bool FolderReadOnly;
    QString ReadOnlyFile;
};

TEST(PlayerFolder, IsTheDataFolderWhereTheFolderOrAFileBesideTheExecutableCannotBeWritten) {
#ifndef _WIN32
    if (geteuid() == 0) {
        // Root may write any file: the cases run in this program again as nobody.
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            GTEST_SKIP() << "running as root without setpriv: cannot drop privileges";
        const QString test = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(setpriv,
                    {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                     QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=PlayerFolder.") + test});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        // CTest reads GoogleTest's skip marker anywhere in a test's output as a
        // skip: the child's marker never reaches this test's output as it is,
        // or a child that skipped would hide this failure.
        const QByteArray skipMarker = QByteArrayLiteral("[  SKIPPED ]");
        const std::string shown = QString::fromUtf8(QByteArray(output).replace(skipMarker, "(skipped)")).toStdString();
        ASSERT_FALSE(output.contains(skipMarker)) << "the run as nobody skipped the cases:\n" << shown;
        EXPECT_EQ(child.exitCode(), 0) << shown;
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << shown;
        return;
    }
#endif
    const TReadOnlyCase cases[] = {
        {"a folder that cannot be written, files missing", true, QString()},
        {"a folder that cannot be written, files writable", true, QStringLiteral("none")},
        {"a settings file that cannot be written", false, Settings},
        {"a history file that cannot be written", false, History},
    };
    for (const TReadOnlyCase& c : cases) {
        SCOPED_TRACE(c.What);
        TempFolder beside;
        TempFolder data;
        if (!c.ReadOnlyFile.isEmpty()) {
            beside.Write(Settings, "[x]\r\n");
            beside.Write(History, "");
        }
        if ((c.ReadOnlyFile == Settings || c.ReadOnlyFile == History) && !MakeReadOnlyFile(beside.File(c.ReadOnlyFile)))
            GTEST_SKIP() << "this process writes a read-only file all the same (Wine run as root)";
        std::optional<TReadOnlyFolder> readOnly;
        if (c.FolderReadOnly && !readOnly.emplace(beside.Path()).Holds())
            GTEST_SKIP() << "this process creates files in a read-only folder all the same (Wine run as root)";
        const QString dataFolder = data.File(QStringLiteral("kvadrola"));
        EXPECT_EQ(PlayerFolder(beside.Path(), dataFolder), dataFolder);
        EXPECT_TRUE(QFileInfo(dataFolder).isDir());
    }
}

}  // namespace
