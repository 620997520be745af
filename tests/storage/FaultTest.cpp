// Real faults against the line files: a second process holding the lock, a
// disk that fills, a folder we may not write, a read that fails, concurrent
// appenders and a writer killed in the middle of its work.
#include "Entries.h"
#include "FaultProcesses.h"
#include "storage/LineFiles.h"
#include "storage/SettingsFile.h"
#include "support/TempFolder.h"
#include "util/Cp1251.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace {

const QString Name = QStringLiteral("История.txt");

QByteArray FileBytes(const QStringList& lines) {
    return ToCp1251(TextForm(lines));
}

// "<tag> 0" ... "<tag> count-1"
QStringList TaggedLines(const QString& tag, int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("%1 %2").arg(tag).arg(i));
    return lines;
}

TEST(LockedFile, AnExclusiveHolderMakesEveryOperationGiveUpAndTouchNothing) {
    TempFolder folder;
    folder.write(Name, "old\r\n");
    folder.write(QStringLiteral("Программа.ini"), "dlina=300\r\n");
    {
        Holder journal(folder.file(Name), "exclusive");
        Holder settings(folder.file(QStringLiteral("Программа.ini")), "exclusive");
        ASSERT_TRUE(journal.holds() && settings.holds());

        QStringList lines = {QStringLiteral("untouched")};
        EXPECT_FALSE(ReadLineFile(lines, folder.file(Name)));
        EXPECT_EQ(lines, QStringList({QStringLiteral("untouched")}));
        EXPECT_FALSE(WriteLineFile({QStringLiteral("new")}, folder.file(Name)));
        AppendLine(folder.file(Name), QStringLiteral("new"));
        SettingsFile(folder.path()).load();
    }
    EXPECT_EQ(folder.read(Name), QByteArray("old\r\n"));
    EXPECT_EQ(folder.read(QStringLiteral("Программа.ini")), QByteArray("dlina=300\r\n"));
    EXPECT_EQ(EntryNames(folder.path()).size(), 2);
    EXPECT_TRUE(WriteLineFile({QStringLiteral("new")}, folder.file(Name)));
}

TEST(LockedFile, AReaderSharesWithReadersButNotWithAWriter) {
    TempFolder folder;
    folder.write(Name, "old\r\n");
    Holder reader(folder.file(Name), "shared");
    ASSERT_TRUE(reader.holds());
    QStringList lines;
    EXPECT_TRUE(ReadLineFile(lines, folder.file(Name)));
    EXPECT_EQ(lines, QStringList({QStringLiteral("old")}));
    EXPECT_FALSE(WriteLineFile({QStringLiteral("new")}, folder.file(Name)));
    EXPECT_EQ(folder.read(Name), QByteArray("old\r\n"));
}

TEST(attempts, AFileHeldForAMomentIsWrittenOnceTheHolderLetsGo) {
    TempFolder folder;
    const QString path = folder.file(Name);
    folder.write(Name, "old\r\n");
    {
        Holder holder(path, "exclusive", 200);
        ASSERT_TRUE(holder.holds());
        AppendLine(path, QStringLiteral("appended"));
    }
    EXPECT_EQ(folder.read(Name), QByteArray("old\r\nappended\r\n"));
    {
        Holder holder(path, "exclusive", 200);
        ASSERT_TRUE(holder.holds());
        EXPECT_TRUE(WriteLineFile({QStringLiteral("written")}, path));
    }
    EXPECT_EQ(folder.read(Name), QByteArray("written\r\n"));
}

struct ReadOnlyFolderCase {
    const char* what;
    bool fileWritable;
    QByteArray before;
    QStringList command;  // the helper's arguments; %1 stands for the file
    int status;
    QByteArray after;
};

TEST(ReadOnlyFolder, AWritableFileIsRewrittenInPlaceAndNothingElseIsTouched) {
    const ReadOnlyFolderCase cases[] = {
        {"file we may not write, write", false, "old\r\n", {"write", "%1", "new", "1"}, 1, "old\r\n"},
        {"file we may not write, append", false, "old\r\n", {"append", "%1", "new", "1"}, 0, "old\r\n"},
        {"writable file, shorter text", true, "a longer old text\r\n", {"write", "%1", "new", "1"}, 0, "new\r\n"},
        {"writable file, longer text", true, "old\r\n", {"write", "%1", "new", "3"}, 0, "new\r\nnew\r\nnew\r\n"},
        {"writable file, append", true, "old\r\n", {"append", "%1", "new", "2"}, 0, "old\r\nnew 0\r\nnew 1\r\n"},
        {"writable file, append to lone line ends", true, "a\nb", {"append", "%1", "new", "1"}, 0, "a\nb\r\nnew 0\r\n"},
#ifndef _WIN32
        // The bytes beyond the old end go first: a text that does not fit changes nothing.
        {"writable file, write past the size limit",
         true,
         "old\r\n",
         {"limit", "100000", "write", "%1", QString(99, u'ж'), "2000"},
         1,
         "old\r\n"},
        {"writable file, append past the size limit",
         true,
         QByteArray(100000, 'x'),
         {"limit", "100000", "append", "%1", "new", "1"},
         0,
         QByteArray(100000, 'x')},
#endif
    };
    for (const ReadOnlyFolderCase& c : cases) {
        TempFolder folder;
        const QString path = folder.file(Name);
        folder.write(Name, c.before);
        if (c.fileWritable) {
            ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                        QFile::WriteUser | QFile::ReadGroup | QFile::WriteGroup |
                                                        QFile::ReadOther | QFile::WriteOther));
        } else if (!MakeReadOnlyFile(path)) {
            GTEST_SKIP() << "this process writes a read-only file all the same (Wine run as root)";
        }
        QStringList wrapper;
        if (!Unprivileged(wrapper))
            GTEST_SKIP() << "running as root without setpriv: cannot drop privileges";
        const ReadOnlyFolder readOnly(folder.path());
        if (!readOnly.holds())
            GTEST_SKIP() << "this process creates files in a read-only folder all the same (Wine run as root)";
        QStringList arguments;
        for (const QString& argument : c.command)
            arguments.append(argument == QStringLiteral("%1") ? path : argument);
        EXPECT_EQ(RunHelper(arguments, wrapper), c.status) << c.what;
        EXPECT_EQ(folder.read(Name), c.after) << c.what;
        EXPECT_EQ(EntryNames(folder.path()), QStringList({Name})) << c.what;
    }
}

TEST(ConcurrentAppends, TwoProcessesLoseNoLine) {
    TempFolder folder;
    const QString path = folder.file(Name);
    constexpr int count = 200;
    QProcess first, second;
    StartHelper(first, {QStringLiteral("append"), path, QStringLiteral("A"), QString::number(count)});
    StartHelper(second, {QStringLiteral("append"), path, QStringLiteral("B"), QString::number(count)});
    ASSERT_TRUE(first.waitForFinished(240000));
    ASSERT_TRUE(second.waitForFinished(240000));

    QStringList lines;
    ASSERT_TRUE(ReadLineFile(lines, path));
    EXPECT_EQ(lines.size(), 2 * count);
    QStringList a, b;
    for (const QString& line : lines)
        (line.startsWith(u'A') ? a : b).append(line);
    EXPECT_EQ(a, TaggedLines(QStringLiteral("A"), count));
    EXPECT_EQ(b, TaggedLines(QStringLiteral("B"), count));
}

// The file's bytes as a reader sees them; none while a writer holds it, as
// on Windows, where a writer shares the file with nobody.
std::optional<QByteArray> Seen(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    if (QFileInfo::exists(path))
        return std::nullopt;
    return QByteArray();
}

// Runs the helper with `arguments` five times, reading the file all the while
// and killing the helper after 1, 2, ... 5 changes that a reader saw; every
// state read, and the state left, must pass `whole`.
void KillWhileReading(const TempFolder& folder, const QStringList& arguments,
                      const std::function<bool(const QByteArray&)>& whole) {
    for (int round = 0; round < 5; ++round) {
        QByteArray previous = folder.read(Name);
        QProcess writer;
        StartHelper(writer, arguments);
        ASSERT_TRUE(writer.waitForStarted());
        int changes = 0;
        QElapsedTimer running;
        running.start();
        while (changes <= round && running.elapsed() < 60000) {
            const std::optional<QByteArray> seen = Seen(folder.file(Name));
            if (!seen)
                continue;
            ASSERT_TRUE(whole(*seen)) << "a reader saw " << seen->size() << " bytes";
            changes += *seen != previous;
            previous = *seen;
        }
        writer.kill();
        writer.waitForFinished();
        EXPECT_GT(changes, round) << "the writer never got going";
        const QByteArray left = folder.read(Name);
        EXPECT_TRUE(whole(left)) << "after the kill: " << left.size() << " bytes";
    }
}

TEST(KilledWriter, ReadersSeeTheOldOrTheNewContentsNeverAMixture) {
    TempFolder folder;
    const QString line = QString(60, u'щ');
    constexpr int count = 2000;  // each version spans several 61440-byte pieces
    const QByteArray shorter = FileBytes(QStringList(count, line));
    const QByteArray longer = FileBytes(QStringList(2 * count, line));
    folder.write(Name, shorter);
    KillWhileReading(folder, {QStringLiteral("rewrite"), folder.file(Name), line, QString::number(count)},
                     [&](const QByteArray& seen) { return seen == shorter || seen == longer; });

    // What the killed writers left beside the file goes at the next start.
    RemoveAbandonedTemporaryFiles(folder.path());
    EXPECT_EQ(EntryNames(folder.path()), QStringList({Name}));
}

TEST(KilledWriter, ReadersOfAJournalSeeOnlyWholeLines) {
    TempFolder folder;
    folder.write(Name, FileBytes(TaggedLines(QStringLiteral("old"), 2000)));
    const QByteArray old = folder.read(Name);
    // Each round's appender starts again at "new 0": the lines after the old
    // ones are runs of "new 0", "new 1", ..., each run cut only between lines.
    KillWhileReading(folder,
                     {QStringLiteral("append"), folder.file(Name), QStringLiteral("new"), QStringLiteral("1000000")},
                     [&](const QByteArray& seen) {
                         if (!seen.startsWith(old) || !(seen.size() == old.size() || seen.endsWith("\r\n")))
                             return false;
                         int next = 0;
                         for (const QString& added : SplitLines(FromCp1251(seen.mid(old.size())))) {
                             if (added != QStringLiteral("new %1").arg(next))
                                 next = 0;
                             if (added != QStringLiteral("new %1").arg(next))
                                 return false;
                             ++next;
                         }
                         return true;
                     });
    RemoveAbandonedTemporaryFiles(folder.path());
    EXPECT_EQ(EntryNames(folder.path()), QStringList({Name}));
}

#ifndef _WIN32
// Faults that only POSIX lets a test make: strace counts the helper's calls
// and fails its reads, and a file size limit stands for a full disk.

// The helper's attempts are counted as the system calls that open the file
// (or create a temporary file beside it).
struct AttemptCase {
    const char* what;
    bool fileExists;
    bool unprivileged;  // in a folder the helper may not write, the file not writable either
    bool heldElsewhere;
    QByteArray opened;  // what the counted calls mention
    int attempts;
};

TEST(attempts, ARefusalEndsThemAtOnceAndOnlyAHeldFileIsTriedAgain) {
    // A name strace prints as it is.
    const QString name = QStringLiteral("journal.txt");
    const AttemptCase cases[] = {
        {"file we may not write", true, true, false, "journal.txt", 1},
        {"new file in a folder we may not write", false, true, false, ".kvadrola-", 1},
        {"file another process holds", true, false, true, "journal.txt", 300},
    };
    for (const AttemptCase& c : cases) {
        TempFolder folder;
        const QString path = folder.file(name);
        const QString log = folder.file(QStringLiteral("strace.log"));
        if (c.fileExists)
            folder.write(name, "old\r\n");
        QStringList wrapper, unprivileged;
        if (!Traced(wrapper, QStringLiteral("open,openat,creat"), log))
            GTEST_SKIP() << "strace is not installed";
        std::optional<ReadOnlyFolder> readOnly;
        if (c.unprivileged) {
            if (!Unprivileged(unprivileged))
                GTEST_SKIP() << "running as root without setpriv: cannot drop privileges";
            ASSERT_TRUE(!c.fileExists || MakeReadOnlyFile(path));
            ASSERT_TRUE(readOnly.emplace(folder.path()).holds());
        }
        std::optional<Holder> holder;
        if (c.heldElsewhere) {
            ASSERT_TRUE(holder.emplace(path, "exclusive").holds());
        }
        const int status = RunHelper({QStringLiteral("write"), path, QStringLiteral("new"), QStringLiteral("1")},
                                     wrapper + unprivileged);
        holder.reset();
        readOnly.reset();
        EXPECT_EQ(status, 1) << c.what;
        EXPECT_EQ(LinesMentioning(log, c.opened), c.attempts) << c.what;
        EXPECT_EQ(folder.read(name), QByteArray(c.fileExists ? "old\r\n" : "")) << c.what;
    }
}

TEST(DiskFull, AWriteThatDoesNotFitLeavesTheOldContentsAndNoTemporaryFile) {
    TempFolder folder;
    const QString path = folder.file(Name);
    const QString line = QString(99, u'ж');
    folder.write(Name, "old\r\n");
    // Under the limit the helper's write goes through: the limit is what fails it.
    EXPECT_EQ(RunHelper({QStringLiteral("limit"), QStringLiteral("100000"), QStringLiteral("write"), path, line,
                         QStringLiteral("10")}),
              0);
    EXPECT_EQ(folder.read(Name), FileBytes(QStringList(10, line)));

    // Past it the write fails like a full disk; the process lives on.
    folder.write(Name, "old\r\n");
    EXPECT_EQ(RunHelper({QStringLiteral("limit"), QStringLiteral("100000"), QStringLiteral("write"), path, line,
                         QStringLiteral("2000")}),
              1);
    EXPECT_EQ(folder.read(Name), QByteArray("old\r\n"));
    EXPECT_EQ(EntryNames(folder.path()), QStringList({Name}));

    // An append that does not fit, whole or after its first bytes, leaves the old size.
    for (const qsizetype size : {100000, 99995}) {
        const QByteArray full(size, 'x');
        folder.write(Name, full);
        EXPECT_EQ(RunHelper({QStringLiteral("limit"), QStringLiteral("100000"), QStringLiteral("append"), path,
                             QStringLiteral("new"), QStringLiteral("1")}),
                  0);
        EXPECT_EQ(folder.read(Name), full) << size;
        EXPECT_EQ(EntryNames(folder.path()), QStringList({Name})) << size;
    }
}

QByteArray FileBytesAt(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A tmpfs of 1 MiB mounted on a folder for one test: root only, and only
// where the system lets a test mount.
class SmallDisk {
public:
    explicit SmallDisk(const QString& path) : folder(QFile::encodeName(path)) {
        mounted = geteuid() == 0 && ::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=1m") == 0;
    }
    ~SmallDisk() {
        if (mounted)
            ::umount2(folder.constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool holds() const { return mounted; }
    qint64 freeBytes() const {
        struct statvfs status;
        return ::statvfs(folder.constData(), &status) == 0 ? qint64(status.f_bavail) * qint64(status.f_frsize) : -1;
    }

private:
    QByteArray folder;
    bool mounted = false;
};

// Writes to the file until it holds `size` more bytes or the disk is full.
void Fill(const QString& path, qint64 size) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    const QByteArray block(4096, 'f');
    for (qint64 written = 0; written < size; written += block.size())
        if (file.write(block.constData(), std::min<qint64>(block.size(), size - written)) <= 0 || !file.flush())
            return;
}

TEST(DiskFull, AnAppendNeedsRoomForItsLineOnlyAndOneThatDoesNotFitLeavesTheOldSize) {
    TempFolder folder;
    const QString disk = folder.file(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkdir(disk));
    const SmallDisk small(disk);
    if (!small.holds())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    const QString journal = disk + QStringLiteral("/История.txt");
    const QString cut = disk + QStringLiteral("/cut.txt");
    QByteArray old;
    for (int line = 0; old.size() < (40 << 10); ++line)
        old += "   \xCF\xEE\xE1\xE5\xE4\xE0! " + QByteArray::number(line) + "\r\n";
    // Its last page has room for 2 bytes, less than a line.
    const QByteArray cutOld = QByteArray(8188, 'c') + "\r\n";
    for (const auto& [path, bytes] : {std::pair{journal, old}, std::pair{cut, cutOld}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

    // 20 KB free on the disk: each line takes its own bytes, not the journal's again.
    Fill(disk + QStringLiteral("/filler"), small.freeBytes() - (20 << 10));
    QByteArray expected = old;
    for (int line = 0; line < 4; ++line) {
        AppendLine(journal, QStringLiteral("new %1").arg(line));
        expected += "new " + QByteArray::number(line) + "\r\n";
    }
    EXPECT_EQ(FileBytesAt(journal), expected);

    // The disk full: the line that gets only its first bytes in is taken back.
    Fill(disk + QStringLiteral("/filler"), qint64(1) << 30);
    AppendLine(cut, QStringLiteral("new"));
    EXPECT_EQ(FileBytesAt(cut), cutOld);
    // The journal's last page still has room for a line.
    AppendLine(journal, QStringLiteral("last"));
    EXPECT_EQ(FileBytesAt(journal), expected + "last\r\n");
}

struct FailingReadCase {
    const char* what;
    bool unprivileged;  // in a folder the helper may not write: the append works in place
    const char* command;
    const char* failingRead;  // which read of the file fails
    int status;
};

TEST(failingRead, AReadThatFailsPartWayLeavesTheLinesAndTheFileAsTheyWere) {
    const QString name = QStringLiteral("journal.txt");
    const QByteArray before = FileBytes(TaggedLines(QStringLiteral("old"), 20000));  // several pieces
    const FailingReadCase cases[] = {
        // The second read, after a whole piece has been read.
        {"read", false, "read", "2", 1},
        // An append reads the last byte only, to see whether the last line has its CR LF.
        {"append", false, "append", "1", 0},
        {"append in place", true, "append", "1", 0},
    };
    for (const FailingReadCase& c : cases) {
        TempFolder folder;
        const QString path = folder.file(name);
        folder.write(name, before);
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0666), 0);
        QStringList wrapper, unprivileged;
        if (!Traced(
                wrapper, QStringLiteral("read"), QStringLiteral("/dev/null"), path,
                {QStringLiteral("-e"), QStringLiteral("inject=read:error=EIO:when=") + QLatin1String(c.failingRead)}))
            GTEST_SKIP() << "strace is not installed";
        std::optional<ReadOnlyFolder> readOnly;
        if (c.unprivileged) {
            if (!Unprivileged(unprivileged))
                GTEST_SKIP() << "running as root without setpriv: cannot drop privileges";
            ASSERT_TRUE(readOnly.emplace(folder.path()).holds());
        }
        QStringList arguments{QString::fromLatin1(c.command), path};
        if (arguments.first() == QStringLiteral("append"))
            arguments += {QStringLiteral("new"), QStringLiteral("1")};
        const int status = RunHelper(arguments, wrapper + unprivileged);
        readOnly.reset();
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_EQ(folder.read(name), before) << c.what;
        EXPECT_EQ(EntryNames(folder.path()), QStringList({name})) << c.what;
    }
}
#endif

}  // namespace
