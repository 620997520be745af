// Writers killed at random moments, a thousand times each: an appender leaves
// the old journal, or the old journal and whole new lines, never part of a
// line or a NUL byte; an in-place rewrite leaves no NUL byte, and the next
// start's normalisation mends what it left. Both run as in a shared
// installation where that can be had: unprivileged, the folder taking no new
// file, the file writable. The kills run in lanes side by side, each with a
// folder, a file and a helper of its own: most of a round is the start of its
// helper, and the starts of several lanes overlap.
#include "Entries.h"
#include "FaultProcesses.h"
#include "storage/LineFiles.h"
#include "storage/SettingsFile.h"
#include "storage/SettingsKeys.h"
#include "support/TempFolder.h"
#include "util/Cp1251.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <atomic>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

// Each round starts a helper; under Wine a start takes a good part of a
// second, so the Windows suite kills fewer to finish well within its time.
#ifdef _WIN32
constexpr int Kills = 150;
#else
constexpr int Kills = 1000;
#endif
constexpr int Lanes = 8;
constexpr qint64 PageSize = 4096;  // of the file's cache, on Linux and Windows alike

// The folder of a shared installation for the helpers: they run
// unprivileged and may write `file` but create nothing beside it. Where that
// cannot be had (root without setpriv, Wine run as root) the folder stays
// writable and the helpers run as this process.
class SharedInstallation {
public:
    SharedInstallation(const QString& folder, const QString& file) {
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                                        QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
        if (!Unprivileged(helperWrapper))
            return;
        readOnly.emplace(folder);
        if (!readOnly->holds())
            readOnly.reset();
    }
    bool holds() const { return readOnly.has_value(); }
    const QStringList& wrapper() const { return helperWrapper; }

private:
    QStringList helperWrapper;
    std::optional<ReadOnlyFolder> readOnly;
};

QByteArray BytesFrom(const QString& path, qint64 offset) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return {};
    return file.readAll();
}

// Starts the helper and, once the file's size shows it at work, waits a
// random 0 to 4 ms more and ends it as kill -9 does. Empty when it was
// killed at work, else what became of it.
QString KillAtWork(const QString& path, const QStringList& arguments, const QStringList& wrapper) {
    const qint64 before = QFileInfo(path).size();
    QProcess writer;
    StartHelper(writer, arguments, wrapper);
    if (!writer.waitForStarted())
        return QStringLiteral("did not start: ") + writer.errorString();
    QElapsedTimer waiting;
    waiting.start();
    bool going = false;
    // Only the file is watched here, a millisecond apart: a process's state
    // is brought up to date by a wait, and waiting while a Wine helper starts
    // slows its start, as does a watcher that keeps a core busy.
    while (!going && waiting.elapsed() < 30000) {
        QThread::msleep(1);
        going = QFileInfo(path).size() != before;
    }
    if (!going) {
        const bool ended = writer.waitForFinished(0);
        writer.kill();
        writer.waitForFinished();
        return ended ? QStringLiteral("ended without writing, exit status %1, code %2: %3")
                           .arg(writer.exitStatus())
                           .arg(writer.exitCode())
                           .arg(QString::fromLocal8Bit(writer.readAllStandardError()))
                     : QStringLiteral("wrote nothing in 30 s");
    }
    QThread::usleep(QRandomGenerator::global()->bounded(4000));
    writer.kill();
    writer.waitForFinished();
    return {};
}

// A helper that did no work leaves the file as it was, and the round's checks
// hold. Under Wine one now and then never gets to its first write (seen once
// in some thousands of starts), so a few such rounds pass, each named in the
// output; more fail the test. Shared by the lanes.
class IdleHelpers {
public:
    // False once more helpers than allowed did no work.
    bool allow(const QString& failure) {
        if (failure.isEmpty())
            return true;
        const std::lock_guard<std::mutex> lock(output);
        std::cerr << "a helper did no work: " << failure.toStdString() << '\n';
        return ++idle <= Allowed;
    }

private:
    static constexpr int Allowed = 3;
    std::mutex output;
    int idle = 0;
};

// Runs `lane` on threads of its own, Lanes at once, with the Kills shared out among them.
void InLanes(const std::function<void(int kills)>& lane) {
    std::vector<std::thread> threads;
    for (int i = 0; i < Lanes; ++i)
        threads.emplace_back(lane, Kills / Lanes);
    for (std::thread& thread : threads)
        thread.join();
}

// One lane of the appender's kills.
void KillAppenders(int kills, IdleHelpers& idle, std::atomic<int>& linesAdded) {
    TempFolder folder;
    const QString name = QStringLiteral("История.txt");
    const QString path = folder.file(name);
    QByteArray expected;
    for (int line = 0; line < 100; ++line)
        expected += "old " + QByteArray::number(line) + "\r\n";
    folder.write(name, expected);
    const SharedInstallation installation(folder.path(), path);
    for (int kill = 0; kill < kills; ++kill) {
        const QString tag = QStringLiteral("k%1").arg(kill);
        ASSERT_TRUE(idle.allow(
            KillAtWork(path, {QStringLiteral("append"), path, tag, QStringLiteral("1000000")}, installation.wrapper())))
            << "kill " << kill;
        // Earlier rounds are checked whole at the end; each round's own lines here.
        QByteArray added = BytesFrom(path, expected.size());
        ASSERT_FALSE(added.contains('\0')) << "kill " << kill;
        if (!added.isEmpty() && !added.endsWith("\r\n")) {
            // The kernel copies a write page by page and stops between pages
            // for kill -9, so a line that crosses a page boundary can be cut
            // there, and only there. The next append starts with a line end
            // (AppendLine tests), so such a part stays a line of its own; it is
            // taken away here so that the rounds after it are read as before.
            const qint64 size = expected.size() + added.size();
            ASSERT_EQ(size % PageSize, 0)
                << "kill " << kill << " left a part: " << added.right(40).toStdString() << ", ending at byte " << size;
            added.truncate(added.lastIndexOf('\n') + 1);
            ASSERT_TRUE(QFile::resize(path, expected.size() + added.size()));
        }
        const QStringList lines = SplitLines(FromCp1251(added));
        for (int line = 0; line < lines.size(); ++line)
            ASSERT_EQ(lines[line], QStringLiteral("%1 %2").arg(tag).arg(line)) << "kill " << kill;
        expected += added;
        linesAdded += int(lines.size());
    }
    EXPECT_EQ(folder.read(name), expected);
    EXPECT_EQ(EntryNames(folder.path()), QStringList({name}));
}

TEST(KilledWriter, AnAppenderLeavesTheOldJournalAndWholeLinesNeverAPartOrANulByte) {
    IdleHelpers idle;
    std::atomic<int> linesAdded = 0;
    InLanes([&](int kills) { KillAppenders(kills, idle, linesAdded); });
    RecordProperty("lines_added", linesAdded.load());
}

// One lane of the in-place rewrite's kills; none, and `inPlace` false, where
// the folder cannot be made to take no new file.
void KillRewriters(int kills, IdleHelpers& idle, std::atomic<bool>& inPlace) {
    TempFolder folder;
    const QString name = QStringLiteral("Программа.ini");
    const QString path = folder.file(name);
    // The helper writes 20 and 40 copies of the line by turns: every state a
    // kill may leave is the longer text cut somewhere after the shorter one.
    const QString line = FileKey(TickIntervalSetting) + QStringLiteral("40");
    const QByteArray shorter = ToCp1251(TextForm(QStringList(20, line)));
    const QByteArray longer = ToCp1251(TextForm(QStringList(40, line)));
    folder.write(name, shorter);
    const SharedInstallation installation(folder.path(), path);
    if (!installation.holds()) {
        inPlace = false;
        return;
    }
    for (int kill = 0; kill < kills; ++kill) {
        ASSERT_TRUE(idle.allow(
            KillAtWork(path, {QStringLiteral("rewrite"), path, line, QStringLiteral("20")}, installation.wrapper())))
            << "kill " << kill;
        const QByteArray left = folder.read(name);
        ASSERT_FALSE(left.contains('\0')) << "kill " << kill;
        ASSERT_TRUE(left.size() >= shorter.size() && longer.startsWith(left))
            << "kill " << kill << " left " << left.size() << " bytes";
        ASSERT_EQ(EntryNames(folder.path()), QStringList({name})) << "kill " << kill;
    }
    SettingsFile(folder.path()).load();
    EXPECT_EQ(folder.read(name), ToCp1251(TextForm(SettingsTemplate({line}))));
}

TEST(KilledWriter, AnInPlaceRewriteLeavesNoNulByteAndTheNextStartMendsTheFile) {
    IdleHelpers idle;
    std::atomic<bool> inPlace = true;
    InLanes([&](int kills) { KillRewriters(kills, idle, inPlace); });
    if (!inPlace)
        GTEST_SKIP() << "no folder that takes no new file: the file would be replaced, not rewritten in place";
}

}  // namespace
