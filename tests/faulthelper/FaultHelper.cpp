// A second process for the storage tests: it holds a lock, appends lines,
// writes under a file size limit or rewrites a file until it is killed.
//
//   faulthelper hold <path> shared|exclusive   lock, print "held", wait for stdin to close
//   faulthelper append <path> <tag> <count>    append "<tag> <i>" for i = 0 .. count-1
//   faulthelper write <path> <line> <count>    WriteLineFile of <count> copies of <line>
//   faulthelper limit <bytes> <command> ...    the command under RLIMIT_FSIZE
//   faulthelper rewrite <path> <line> <count>  rewrite with 2*<count> or <count> lines, forever
//
// Exit status: 0 when the storage call reported success, 1 when it did not,
// 2 for a usage error.
#include "storage/LineFiles.h"
#include "sys/LockedFile.h"

#include <QFile>
#include <QStringList>

#include <sys/resource.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

int Hold(const QString& path, const QString& mode) {
    TLockedFile file;
    const TLockMode lock = mode == QStringLiteral("shared") ? TLockMode::Shared : TLockMode::Exclusive;
    if (!file.Open(QFile::encodeName(path), lock))
        return 1;
    std::puts("held");
    std::fflush(stdout);
    char buffer[64];
    while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
    return 0;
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

int Run(QStringList args) {
    if (args.size() >= 3 && args[0] == QStringLiteral("limit")) {
        const rlimit limit{args[1].toULongLong(), args[1].toULongLong()};
        // Past the limit write() must fail with EFBIG instead of killing us.
        std::signal(SIGXFSZ, SIG_IGN);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 2;
        return Run(args.mid(2));
    }
    if (args.size() == 3 && args[0] == QStringLiteral("hold"))
        return Hold(args[1], args[2]);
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
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return Run(args);
}
