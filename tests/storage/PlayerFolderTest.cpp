// The one folder of the player's files: beside the executable where the game
// may write them there, else the first of the player's data folders that can
// be made and written.
#include "Entries.h"
#include "FaultProcesses.h"
#include "storage/PlayerFolder.h"

#include "support/QtPrinting.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <optional>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString Settings = QStringLiteral("Программа.ini");
const QString JournalName = QStringLiteral("История.txt");

TEST(PlayerFolder, IsBesideTheExecutableWhereThatFolderCanBeWritten) {
    TempFolder beside;
    TempFolder data;
    const QString dataFolder = data.file(QStringLiteral("kvadrola"));
    EXPECT_EQ(PlayerFolder(beside.path(), {dataFolder}), beside.path());
    beside.write(Settings, "[x]\r\n");
    beside.write(JournalName, "");
    EXPECT_EQ(PlayerFolder(beside.path(), {dataFolder}), beside.path());
    EXPECT_FALSE(QFileInfo::exists(dataFolder)) << "made although unused";
}

TEST(PlayerFolder, IsTheDataFolderMadeWhenMissingWhereTheExecutablesFolderIsUnknown) {
    TempFolder data;
    const QString dataFolder = data.file(QStringLiteral("share/kvadrola"));
    EXPECT_EQ(PlayerFolder(std::nullopt, {dataFolder}), dataFolder);
    const QFileInfo made(dataFolder);
    EXPECT_TRUE(made.isDir());
#ifndef _WIN32
    // On Windows the folder takes the access list of the profile it lies in.
    EXPECT_EQ(made.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup), 0);
#endif
    EXPECT_EQ(PlayerFolder(std::nullopt, {dataFolder}), dataFolder) << "an existing folder is taken as it is";
}

// Which of the places cannot be written: the folder, or one of the files in it.
struct ReadOnlyCase {
    const char* what;
    bool folderReadOnly;
    QString readOnlyFile;
    bool beside;  // the files stay beside the executable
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
    const ReadOnlyCase cases[] = {
        {"a folder that cannot be written, files missing", true, QString(), false},
        {"a folder that cannot be written, both files writable", true, QStringLiteral("none"), true},
        {"a settings file that cannot be written", false, Settings, false},
        {"a journal that cannot be written", false, JournalName, false},
    };
    for (const ReadOnlyCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder beside;
        TempFolder data;
        if (!c.readOnlyFile.isEmpty()) {
            beside.write(Settings, "[x]\r\n");
            beside.write(JournalName, "");
        }
        if ((c.readOnlyFile == Settings || c.readOnlyFile == JournalName) &&
            !MakeReadOnlyFile(beside.file(c.readOnlyFile)))
            GTEST_SKIP() << "this process writes a read-only file all the same (Wine run as root)";
        std::optional<ReadOnlyFolder> readOnly;
        if (c.folderReadOnly && !readOnly.emplace(beside.path()).holds())
            GTEST_SKIP() << "this process creates files in a read-only folder all the same (Wine run as root)";
        const QString dataFolder = data.file(QStringLiteral("kvadrola"));
        EXPECT_EQ(PlayerFolder(beside.path(), {dataFolder}), c.beside ? beside.path() : dataFolder);
        EXPECT_EQ(QFileInfo(dataFolder).isDir(), !c.beside);
    }
}

TEST(PlayerFolder, IsTheFirstDataFolderThatExistsOrCanBeMadeAndWritten) {
    TempFolder data;
    data.write(QStringLiteral("file"), "");
    const QString inFile = data.file(QStringLiteral("file/kvadrola"));
    const QString usable = data.file(QStringLiteral("share/kvadrola"));
    EXPECT_EQ(PlayerFolder(std::nullopt, {inFile, usable}), usable);
    EXPECT_EQ(PlayerFolder(std::nullopt, {inFile}), std::nullopt);
    EXPECT_EQ(PlayerFolder(std::nullopt, {}), std::nullopt);
}

#ifndef _WIN32
// Owners, permission bits and links as an installation or a player leaves
// them, and the folder a helper run as nobody then takes. Root only: only
// root can give files to someone else.

constexpr uid_t Nobody = 65534;

enum class Player { Owns, DoesNotOwn };

enum class Entry {
    Missing,
    Writable,          // a plain file with rw-rw-rw-
    Unwritable,        // a plain file with rw-r--r--, root's
    LinkToWritable,    // a link, of the folder's owner, to a rw-rw-rw- file elsewhere
    LinkToUnwritable,  // a link, of the folder's owner, to a rw-r--r-- file of root's elsewhere
    DanglingLink,
    LinkToFolder,
};

struct FolderCase {
    const char* what;
    Player folder;  // the folder beside the executable, rwxr-xr-x
    Entry settingsEntry;
    Entry journalEntry;
    bool beside;
};

void Own(const QString& path, uid_t owner) {
    ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), owner, owner), 0) << path.toStdString();
}

void SetMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

void MakeFileEntry(const QString& path, Entry entry, uid_t folderOwner, const QString& elsewhere) {
    const QString target = elsewhere + u'/' + QFileInfo(path).fileName();
    switch (entry) {
    case Entry::Missing:
        return;
    case Entry::Writable:
    case Entry::Unwritable: {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept\r\n");
        file.close();
        SetMode(path, entry == Entry::Writable ? 0666 : 0644);
        return;
    }
    case Entry::LinkToWritable:
    case Entry::LinkToUnwritable:
        MakeFileEntry(target, entry == Entry::LinkToWritable ? Entry::Writable : Entry::Unwritable, 0, elsewhere);
        break;
    case Entry::DanglingLink:
        break;
    case Entry::LinkToFolder:
        ASSERT_TRUE(QDir().mkdir(target));
        break;
    }
    ASSERT_TRUE(QFile::link(target, path));
    Own(path, folderOwner);
}

// PlayerFolder's choice in a helper run as nobody; empty for none.
QString ChosenByNobody(const QString& beside, const QStringList& data) {
    QStringList wrapper;
    if (!Unprivileged(wrapper))
        return QStringLiteral("no setpriv");
    QProcess helper;
    StartHelper(helper, QStringList{QStringLiteral("folder"), beside} + data, wrapper);
    if (!helper.waitForFinished(60000))
        return QStringLiteral("no answer");
    return QString::fromUtf8(helper.readAllStandardOutput());
}

TEST(PlayerFolder, KeepsTheFilesWhereThePlayerMayWriteThemAndFollowsOnlyThePlayersOwnLinks) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can prepare files of other users";
    const FolderCase cases[] = {
        {"root's folder, both files writable", Player::DoesNotOwn, Entry::Writable, Entry::Writable, true},
        {"root's folder, the journal missing", Player::DoesNotOwn, Entry::Writable, Entry::Missing, false},
        {"root's folder, the settings not writable", Player::DoesNotOwn, Entry::Unwritable, Entry::Writable, false},
        {"root's folder, root's links to writable files", Player::DoesNotOwn, Entry::LinkToWritable,
         Entry::LinkToWritable, false},
        {"the player's folder, files missing", Player::Owns, Entry::Missing, Entry::Missing, true},
        {"the player's folder, the player's links to writable files", Player::Owns, Entry::LinkToWritable,
         Entry::LinkToWritable, true},
        {"the player's folder, a link to a file the player may not write", Player::Owns, Entry::LinkToUnwritable,
         Entry::Writable, false},
        {"the player's folder, a dangling link", Player::Owns, Entry::Writable, Entry::DanglingLink, false},
        {"the player's folder, a link to a folder", Player::Owns, Entry::LinkToFolder, Entry::Writable, false},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        SetMode(root.path(), 0755);
        const QString beside = root.file(QStringLiteral("game"));
        const QString elsewhere = root.file(QStringLiteral("elsewhere"));
        const QString data = root.file(QStringLiteral("data"));
        for (const QString& folder : {beside, elsewhere, data})
            ASSERT_TRUE(QDir().mkdir(folder));
        SetMode(elsewhere, 0755);
        Own(data, Nobody);
        const uid_t owner = c.folder == Player::Owns ? Nobody : 0;
        Own(beside, owner);
        SetMode(beside, 0755);
        MakeFileEntry(beside + u'/' + Settings, c.settingsEntry, owner, elsewhere);
        MakeFileEntry(beside + u'/' + JournalName, c.journalEntry, owner, elsewhere);
        const QString dataFolder = data + QStringLiteral("/kvadrola");
        EXPECT_EQ(ChosenByNobody(beside, {dataFolder}), c.beside ? beside : dataFolder);
        EXPECT_EQ(QFileInfo::exists(dataFolder), !c.beside) << "the data folder is made only when it is taken";
    }
}
#endif

}  // namespace
