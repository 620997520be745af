// Files larger than the memory that would hold them: read into lines they
// count as unreadable and stay as they are; appended to, they get the line at
// their end, whatever their size.
#include "Entries.h"
#include "FaultProcesses.h"
#include "storage/LineFiles.h"
#include "storage/SettingsFile.h"
#include "support/TempFolder.h"

#include <QFile>
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

const QString JournalName = QStringLiteral("История.txt");
const QString Settings = QStringLiteral("Программа.ini");

#ifdef _WIN32
// NTFS gives a file every byte of its length unless it is marked sparse.
bool MarkSparse(const QString& path) {
    const HANDLE file = CreateFileW(path.toStdWString().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD returned = 0;
    const bool marked = DeviceIoControl(file, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
    CloseHandle(file);
    return marked;
}
#else
// POSIX file systems leave a hole wherever nothing was written.
bool MarkSparse(const QString&) {
    return true;
}
#endif

// A file of `size` bytes that begins with `start`, the rest a hole.
void MakeSparse(const QString& path, const QByteArray& start, qint64 size) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(start), start.size());
    ASSERT_TRUE(MarkSparse(path));
    ASSERT_TRUE(file.resize(size));
}

QByteArray FirstBytes(const QString& path, qint64 count) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(count) : QByteArray();
}

QByteArray LastBytes(const QString& path, qint64 count) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.seek(file.size() - count) ? file.read(count) : QByteArray();
}

TEST(LargeFile, A100GigabyteSettingsFileIsLeftAloneAndA100GigabyteJournalGetsItsLine) {
    constexpr qint64 size = 100LL << 30;
    TempFolder folder;
    const QByteArray settingsStart = "dlina=300\r\n";
    const QByteArray journalStart = "   \xCF\xEE\xE1\xE5\xE4\xE0!\r\n";
    MakeSparse(folder.file(Settings), settingsStart, size);
    MakeSparse(folder.file(JournalName), journalStart, size);

    QStringList lines = {QStringLiteral("untouched")};
    EXPECT_NO_THROW(EXPECT_FALSE(ReadLineFile(lines, folder.file(Settings))));
    EXPECT_EQ(lines, QStringList({QStringLiteral("untouched")}));
    EXPECT_NO_THROW(SettingsFile(folder.path()).load());
    EXPECT_NO_THROW(AppendLine(folder.file(JournalName), QStringLiteral("new")));

    EXPECT_EQ(QFile(folder.file(Settings)).size(), size);
    EXPECT_EQ(FirstBytes(folder.file(Settings), settingsStart.size()), settingsStart);
    // The hole reads as NUL bytes: the last line gets its CR LF before the new one.
    const QByteArray added = "\r\nnew\r\n";
    EXPECT_EQ(QFile(folder.file(JournalName)).size(), size + added.size());
    EXPECT_EQ(FirstBytes(folder.file(JournalName), journalStart.size()), journalStart);
    EXPECT_EQ(LastBytes(folder.file(JournalName), added.size()), added);
    EXPECT_EQ(EntryNames(folder.path()), QStringList({JournalName, Settings}));
}

#ifndef _WIN32
// The helper runs under a limit on its address space, which Windows has not.

// The address sanitizer reserves vast address space of its own and ends the
// process when an allocation fails: a limit on the address space tests
// nothing there.
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_UNDER_ADDRESS_SANITIZER() GTEST_SKIP() << "built with the address sanitizer"
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SKIP_UNDER_ADDRESS_SANITIZER() GTEST_SKIP() << "built with the address sanitizer"
#endif
#endif
#ifndef SKIP_UNDER_ADDRESS_SANITIZER
#define SKIP_UNDER_ADDRESS_SANITIZER()
#endif

TEST(LargeFile, LinesThatDoNotFitInMemoryMakeTheFileUnreadableNotACrash) {
    SKIP_UNDER_ADDRESS_SANITIZER();
    TempFolder folder;
    // Millions of empty lines: a few megabytes on disk, far more as a line list.
    folder.write(Settings, QByteArray(15 << 20, '\n'));
    EXPECT_EQ(
        RunHelper({QStringLiteral("memory"), QStringLiteral("64"), QStringLiteral("read"), folder.file(Settings)}), 1);
}

TEST(LargeFile, AnAppendNeedsNoMemoryForAJournalLargerThanTheProcessMayUse) {
    SKIP_UNDER_ADDRESS_SANITIZER();
    TempFolder folder;
    QByteArray journal;
    journal.reserve(130 << 20);
    for (int line = 0; journal.size() < (128 << 20); ++line)
        journal += "   \xCF\xEE\xE1\xE5\xE4\xE0! " + QByteArray::number(line) + "\r\n";
    folder.write(JournalName, journal);
    EXPECT_EQ(RunHelper({QStringLiteral("memory"), QStringLiteral("32"), QStringLiteral("append"),
                         folder.file(JournalName), QStringLiteral("new"), QStringLiteral("1")}),
              0);
    const QByteArray after = folder.read(JournalName);
    EXPECT_EQ(after.size(), journal.size() + 7);
    EXPECT_TRUE(after.startsWith(journal));
    EXPECT_TRUE(after.endsWith("\r\nnew 0\r\n"));
    EXPECT_EQ(EntryNames(folder.path()), QStringList({JournalName}));
}
#endif

}  // namespace
