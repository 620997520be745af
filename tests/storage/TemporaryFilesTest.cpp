// The temporary file beside a file being rewritten: what it carries while it
// is written, and what becomes of it when its writer is killed.
#include "Entries.h"
#include "FaultProcesses.h"
#include "storage/LineFiles.h"
#include "support/TempFolder.h"
#include "util/Cp1251.h"

#include <QFile>
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString Name = QStringLiteral("История.txt");
const QString Line = QString(60, u'щ');
constexpr int Count = 20000;  // a rewrite long enough to be caught in the middle

QByteArray FileBytes(const QStringList& lines) {
    return ToCp1251(TextForm(lines));
}

#ifndef _WIN32
struct stat StatusOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
}

TEST(TemporaryFile, CarriesTheOwnerAndPermissionBitsOfTheFileBeforeItHoldsAByte) {
    TempFolder folder;
    const QString path = folder.file(Name);
    folder.write(Name, FileBytes(QStringList(Count, Line)));
    const QByteArray file = QFile::encodeName(path);
    ASSERT_EQ(chmod(file.constData(), 0640), 0);
    // Root writes for a player: the player's file stays the player's.
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(file.constData(), 65534, 65534), 0);
    }
    const struct stat target = StatusOf(path);

    // With no umask to narrow it, a file created 0666 could be opened by anyone.
    const mode_t mask = umask(0);
    StoppedWriter writer(folder.path(), path, Line, Count);
    umask(mask);
    ASSERT_TRUE(writer.caught());
    const struct stat temporary = StatusOf(folder.file(writer.temporary()));
    EXPECT_EQ(temporary.st_mode & 07777, 0640u);
    EXPECT_EQ(temporary.st_uid, target.st_uid);
    EXPECT_EQ(temporary.st_gid, target.st_gid);
}
#else
// A new file on Windows takes the access list of its folder; what keeps the
// temporary file to its writer is that the writer shares it with nobody.
TEST(TemporaryFile, CanBeOpenedByNobodyElseWhileItIsWritten) {
    TempFolder folder;
    const QString path = folder.file(Name);
    folder.write(Name, FileBytes(QStringList(Count, Line)));
    StoppedWriter writer(folder.path(), path, Line, Count);
    ASSERT_TRUE(writer.caught());
    QFile temporary(folder.file(writer.temporary()));
    EXPECT_FALSE(temporary.open(QIODevice::ReadOnly));
    EXPECT_TRUE(temporary.exists());
}
#endif

TEST(TemporaryFile, OnlyThoseOfWritersThatAreGoneAreRemoved) {
    TempFolder folder;
    const QString path = folder.file(Name);
    const QByteArray shorter = FileBytes(QStringList(Count, Line));
    const QByteArray longer = FileBytes(QStringList(2 * Count, Line));
    folder.write(Name, shorter);
    {
        StoppedWriter killed(folder.path(), path, Line, Count);
        ASSERT_TRUE(killed.caught());
    }
    StoppedWriter alive(folder.path(), path, Line, Count);
    ASSERT_TRUE(alive.caught());
    // Left by an earlier version, which never locked its temporary files.
    folder.write(QStringLiteral(".kvadrola-123-7.tmp"), "an old copy");
    // Entries that are not ours, however alike.
    const QStringList others = {QStringLiteral(".kvadrola-notes.tmp"), QStringLiteral("kvadrola-1-2.tmp"),
                                QStringLiteral(".kvadrola-1-2.tmp.bak"), QStringLiteral(".kvadrola-1-3.tmp")};
    for (const QString& name : others.mid(0, 3))
        MakeEntry(folder.path(), name, MadeEntry::File, "theirs");
    MakeEntry(folder.path(), others[3], MadeEntry::Directory);
    QStringList kept = others + QStringList{Name};
#ifndef _WIN32
    MakeEntry(folder.path(), QStringLiteral(".kvadrola-1-4.tmp"), MadeEntry::SymbolicLink, "theirs");
    kept += {QStringLiteral(".kvadrola-1-4.tmp"), QStringLiteral("target")};
#endif

    RemoveAbandonedTemporaryFiles(folder.path());
    QStringList expected = kept + QStringList{alive.temporary()};
    expected.sort();
    EXPECT_EQ(EntryNames(folder.path()), expected);

    alive.kill();
    RemoveAbandonedTemporaryFiles(folder.path());
    expected = kept;
    expected.sort();
    EXPECT_EQ(EntryNames(folder.path()), expected);
    const QByteArray left = folder.read(Name);
    EXPECT_TRUE(left == shorter || left == longer) << left.size() << " bytes";
}

}  // namespace
