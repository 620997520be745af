// A second process for the storage tests: it holds a lock, reads, appends or
// writes lines, under a file size or memory limit, or rewrites a file until it
// is killed. It starts the way the game does, so a limit meets the game's own
// handling of it.
//
//   faulthelper hold <path> shared|exclusive [ms]  lock, print "held", wait for stdin to close (or ms)
//   faulthelper read <path>                        ReadLines: 0 read, 1 unreadable, 3 missing
//   faulthelper append <path> <tag> <count>        append "<tag> <i>" for i = 0 .. count-1
//   faulthelper write <path> <line> <count>        WriteLineFile of <count> copies of <line>
//   faulthelper rewrite <path> <line> <count>      rewrite with 2*<count> or <count> lines, forever
//   faulthelper folder <beside> <data>...           print the folder PlayerFolder chooses (none: nothing)
//   faulthelper limit <bytes> <command> ...        the command under RLIMIT_FSIZE (POSIX)
//   faulthelper memory <MiB> <command> ...         the command with only MiB more address space (POSIX)
//
// Exit status: 0 when the storage call reported success, 1 when it did not,
// 2 for a usage error.
#include "storage/LineFiles.h"
#include "storage/PlayerFolder.h"
#include "sys/LockedFile.h"
#include "sys/NativePath.h"
#include "sys/Process.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#include <csignal>
#endif
#include <cstdio>

namespace {

int Hold(const QString& path, const QString& mode, int milliseconds) {
    LockedFile file;
    const LockMode lock = mode == QStringLiteral("shared") ? LockMode::Shared : LockMode::Exclusive;
    if (file.open(ToNativePath(path), lock) != FileOutcome::Done)
        return 1;
    std::puts("held");
    std::fflush(stdout);
    if (milliseconds >= 0) {
        SleepMilliseconds(milliseconds);
        return 0;
    }
    char buffer[64];
    while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
    }
    return 0;
}

int Read(const QString& path) {
    QStringList lines;
    switch (ReadLines(lines, path)) {
    case ReadResult::Read:
        return 0;
    case ReadResult::Unreadable:
        return 1;
    case ReadResult::Missing:
        return 3;
    }
    return 2;
}

int Append(const QString& path, const QString& tag, int count) {
    for (int i = 0; i < count; ++i)
        AppendLine(path, QStringLiteral("%1 %2").arg(tag).arg(i));
    return 0;
}

int Rewrite(const QString& path, const QString& line, int count) {
    const QStringList shorter(count, line);
    const QStringList longer(2 * count, line);
    for (bool useLonger = true;; useLonger = !useLonger)
        WriteLineFile(useLonger ? longer : shorter, path);
}

#ifndef _WIN32
// The address space in use now, from /proc/self/statm (in pages).
rlim_t AddressSpaceInUse() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readLine().split(' ').value(0).toULongLong() * sysconf(_SC_PAGESIZE);
}
#endif

int Run(QStringList args) {
#ifndef _WIN32
    if (args.size() >= 3 && args[0] == QStringLiteral("limit")) {
        const rlimit limit{args[1].toULongLong(), args[1].toULongLong()};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        return Run(args.mid(2));
    }
    if (args.size() >= 3 && args[0] == QStringLiteral("memory")) {
        const rlim_t bytes = AddressSpaceInUse() + args[1].toULongLong() * 1024 * 1024;
        const rlimit limit{bytes, bytes};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            return 2;
        return Run(args.mid(2));
    }
#endif
    if ((args.size() == 3 || args.size() == 4) && args[0] == QStringLiteral("hold"))
        return Hold(args[1], args[2], args.size() == 4 ? args[3].toInt() : -1);
    if (args.size() >= 2 && args[0] == QStringLiteral("folder")) {
        const std::vector<QString> data(args.begin() + 2, args.end());
        std::fputs(PlayerFolder(args[1], data).value_or(QString()).toUtf8().constData(), stdout);
        return 0;
    }
    if (args.size() == 2 && args[0] == QStringLiteral("read"))
        return Read(args[1]);
    if (args.size() == 4 && args[0] == QStringLiteral("append"))
        return Append(args[1], args[2], args[3].toInt());
    if (args.size() == 4 && args[0] == QStringLiteral("write"))
        return WriteLineFile(QStringList(args[3].toInt(), args[2]), args[1]) ? 0 : 1;
    if (args.size() == 4 && args[0] == QStringLiteral("rewrite"))
        return Rewrite(args[1], args[2], args[3].toInt());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
#ifndef _WIN32
    // Whatever the test runner ignores, the signal starts at its default here,
    // and the game's own first step decides what a file size limit does.
    std::signal(SIGXFSZ, SIG_DFL);
#endif
    IgnoreFileSizeLimitSignal();
    // The arguments as the system holds them, which on Windows are UTF-16.
    const QCoreApplication application(argc, argv);
    return Run(QCoreApplication::arguments().mid(1));
}
