// Real faults against the line files: a second process holding the lock, a
// disk that fills, a folder we may not write, concurrent appenders and a
// writer killed in the middle of its work.
#include "Entries.h"
#include "storage/LineFiles.h"
#include "storage/SettingsFile.h"
#include "support/TempFolder.h"
#include "util/Cp1251.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString Name = QStringLiteral("История.txt");

// A helper process that waits, holding the lock on a file, until it is ended.
class THolder {
public:
    THolder(const QString& path, const char* mode) {
        Process.start(QStringLiteral(FAULT_HELPER), {QStringLiteral("hold"), path, QString::fromLatin1(mode)});
        Held = Process.waitForReadyRead(10000) && Process.readAll().startsWith("held");
    }
    ~THolder() {
        Process.closeWriteChannel();
        Process.waitForFinished(10000);
    }
    bool Holds() const { return Held; }

private:
    QProcess Process;
    bool Held = false;
};

int RunHelper(const QStringList& arguments, const QString& program = QStringLiteral(FAULT_HELPER),
              const QStringList& before = {}) {
    QProcess process;
    process.start(program, before + arguments);
    if (!process.waitForFinished(120000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QByteArray FileBytes(const QStringList& lines) {
    return ToCp1251(TextForm(lines));
}

TEST(LockedFile, AnExclusiveHolderMakesEveryOperationGiveUpAndTouchNothing) {
    TempFolder folder;
    folder.Write(Name, "old\r\n");
    folder.Write(QStringLiteral("Программа.ini"), "dlina=300\r\n");
    {
        THolder history(folder.File(Name), "exclusive");
        THolder settings(folder.File(QStringLiteral("Программа.ini")), "exclusive");
        ASSERT_TRUE(history.Holds() && settings.Holds());

        QStringList lines = {QStringLiteral("untouched")};
        EXPECT_FALSE(ReadLineFile(lines, folder.File(Name)));
        EXPECT_EQ(lines, QStringList({QStringLiteral("untouched")}));
        EXPECT_FALSE(WriteLineFile({QStringLiteral("new")}, folder.File(Name)));
        AppendLine(folder.File(Name), QStringLiteral("new"));
        SettingsFile(folder.Path()).load(QStringLiteral("Квадрола"));
    }
    EXPECT_EQ(folder.Read(Name), QByteArray("old\r\n"));
    EXPECT_EQ(folder.Read(QStringLiteral("Программа.ini")), QByteArray("dlina=300\r\n"));
    EXPECT_EQ(EntryNames(folder.Path()).size(), 2);
    EXPECT_TRUE(WriteLineFile({QStringLiteral("new")}, folder.File(Name)));
}

TEST(LockedFile, AReaderSharesWithReadersButNotWithAWriter) {
    TempFolder folder;
    folder.Write(Name, "old\r\n");
    THolder reader(folder.File(Name), "shared");
    ASSERT_TRUE(reader.Holds());
    QStringList lines;
    EXPECT_TRUE(ReadLineFile(lines, folder.File(Name)));
    EXPECT_EQ(lines, QStringList({QStringLiteral("old")}));
    EXPECT_FALSE(WriteLineFile({QStringLiteral("new")}, folder.File(Name)));
    EXPECT_EQ(folder.Read(Name), QByteArray("old\r\n"));
}

TEST(DiskFull, AWriteThatDoesNotFitLeavesTheOldContentsAndNoTemporaryFile) {
    TempFolder folder;
    const QString path = folder.File(Name);
    const QString line = QString(99, u'ж');
    folder.Write(Name, "old\r\n");
    // Under the limit the helper's write goes through: the limit is what fails it.
    EXPECT_EQ(RunHelper({QStringLiteral("limit"), QStringLiteral("100000"), QStringLiteral("write"), path, line,
                         QStringLiteral("10")}),
              0);
    EXPECT_EQ(folder.Read(Name), FileBytes(QStringList(10, line)));

    folder.Write(Name, "old\r\n");
    EXPECT_EQ(RunHelper({QStringLiteral("limit"), QStringLiteral("100000"), QStringLiteral("write"), path, line,
                         QStringLiteral("2000")}),
              1);
    EXPECT_EQ(folder.Read(Name), QByteArray("old\r\n"));
    EXPECT_EQ(EntryNames(folder.Path()), QStringList({Name}));

    const QByteArray full(100000, 'x');
    folder.Write(Name, full);
    EXPECT_EQ(RunHelper({QStringLiteral("limit"), QStringLiteral("100000"), QStringLiteral("append"), path,
                         QStringLiteral("new"), QStringLiteral("1")}),
              0);
    EXPECT_EQ(folder.Read(Name), full);
    EXPECT_EQ(EntryNames(folder.Path()), QStringList({Name}));
}

TEST(ReadOnlyFolder, NothingIsWrittenAndNothingIsLost) {
    TempFolder folder;
    const QString path = folder.File(Name);
    folder.Write(Name, "old\r\n");
    const QByteArray folderPath = QFile::encodeName(folder.Path());
    QString program = QStringLiteral(FAULT_HELPER);
    QStringList before;
    if (geteuid() == 0) {
        // Root writes anywhere: run the helper as nobody in a folder nobody may not write.
        program = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (program.isEmpty())
            GTEST_SKIP() << "running as root without setpriv: cannot drop privileges";
        before = {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                  QStringLiteral(FAULT_HELPER)};
        ASSERT_EQ(chmod(folderPath.constData(), 0755), 0);
    } else {
        ASSERT_EQ(chmod(folderPath.constData(), 0555), 0);
    }
    const int written =
        RunHelper({QStringLiteral("write"), path, QStringLiteral("new"), QStringLiteral("1")}, program, before);
    const int appended =
        RunHelper({QStringLiteral("append"), path, QStringLiteral("new"), QStringLiteral("1")}, program, before);
    chmod(folderPath.constData(), 0700);
    EXPECT_EQ(written, 1);
    EXPECT_EQ(appended, 0);
    EXPECT_EQ(folder.Read(Name), QByteArray("old\r\n"));
    EXPECT_EQ(EntryNames(folder.Path()), QStringList({Name}));
}

TEST(ConcurrentAppends, TwoProcessesLoseNoLine) {
    TempFolder folder;
    const QString path = folder.File(Name);
    constexpr int count = 200;
    QProcess first, second;
    first.start(QStringLiteral(FAULT_HELPER),
                {QStringLiteral("append"), path, QStringLiteral("A"), QString::number(count)});
    second.start(QStringLiteral(FAULT_HELPER),
                 {QStringLiteral("append"), path, QStringLiteral("B"), QString::number(count)});
    ASSERT_TRUE(first.waitForFinished(240000));
    ASSERT_TRUE(second.waitForFinished(240000));

    QStringList lines;
    ASSERT_TRUE(ReadLineFile(lines, path));
    EXPECT_EQ(lines.size(), 2 * count);
    QStringList a, b;
    for (const QString& line : lines)
        (line.startsWith(u'A') ? a : b).append(line);
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(a.value(i), QStringLiteral("A %1").arg(i));
        EXPECT_EQ(b.value(i), QStringLiteral("B %1").arg(i));
    }
}

TEST(KilledWriter, ReadersSeeTheOldOrTheNewContentsNeverAMixture) {
    TempFolder folder;
    const QString path = folder.File(Name);
    const QString line = QString(60, u'щ');
    constexpr int count = 2000;  // each version spans several 61440-byte pieces
    const QByteArray shorter = FileBytes(QStringList(count, line));
    const QByteArray longer = FileBytes(QStringList(2 * count, line));
    folder.Write(Name, shorter);

    for (int round = 0; round < 5; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(FAULT_HELPER), {QStringLiteral("rewrite"), path, line, QString::number(count)});
        ASSERT_TRUE(writer.waitForStarted());
        // Read while the writer rewrites, and kill it at a different point of
        // its work in every round: after 1, 2, ... 5 visible rewrites.
        QByteArray previous = folder.Read(Name);
        int rewrites = 0;
        QElapsedTimer running;
        running.start();
        while (rewrites <= round && running.elapsed() < 60000) {
            const QByteArray seen = folder.Read(Name);
            ASSERT_TRUE(seen == shorter || seen == longer) << "a reader saw " << seen.size() << " bytes";
            rewrites += seen != previous;
            previous = seen;
        }
        writer.kill();
        writer.waitForFinished();
        EXPECT_GT(rewrites, round) << "the writer never got going";
        const QByteArray left = folder.Read(Name);
        EXPECT_TRUE(left == shorter || left == longer) << "after the kill: " << left.size() << " bytes";
    }
}

}  // namespace
