#include "FaultProcesses.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>
#include <functional>
#else
#include <unistd.h>
#include <csignal>
#endif

namespace {

// The helper as this process can start it (a cross build names it on the
// drive under which Wine shows the Unix root).
const QString Helper = QStringLiteral(FAULT_HELPER);

#ifdef _WIN32
// Calls `visit` with each thread of the process, opened for suspending and
// reading its context; false unless every call succeeded.
bool ForEachThread(qint64 pid, const std::function<bool(HANDLE)>& visit) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    bool all = true;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != DWORD(pid))
            continue;
        const HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT, FALSE, entry.th32ThreadID);
        all = thread && visit(thread) && all;
        if (thread)
            CloseHandle(thread);
    }
    CloseHandle(snapshot);
    return all;
}

// Suspends every thread of the process. A suspension takes effect a moment
// later; reading the thread's context waits for it.
bool StopProcess(qint64 pid) {
    return ForEachThread(pid, [](HANDLE thread) {
        CONTEXT context{};
        context.ContextFlags = CONTEXT_CONTROL;
        return SuspendThread(thread) != DWORD(-1) && GetThreadContext(thread, &context);
    });
}

void ContinueProcess(qint64 pid) {
    ForEachThread(pid, [](HANDLE thread) { return ResumeThread(thread) != DWORD(-1); });
}
#else
// The state letter of a process in /proc/<pid>/stat ('T' when stopped).
char ProcessState(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return '?';
    const QByteArray text = stat.readAll();
    const qsizetype afterName = text.lastIndexOf(')');
    return afterName >= 0 && afterName + 2 < text.size() ? text[afterName + 2] : '?';
}

// Stops the process and waits until it has stopped.
bool StopProcess(qint64 pid) {
    ::kill(pid_t(pid), SIGSTOP);
    QElapsedTimer waiting;
    waiting.start();
    while (ProcessState(pid) != 'T') {
        if (waiting.elapsed() > 10000)
            return false;
        QThread::usleep(100);
    }
    return true;
}

void ContinueProcess(qint64 pid) {
    ::kill(pid_t(pid), SIGCONT);
}
#endif

// The temporary file of the writer `pid` in `folder` once it holds some
// bytes: ".kvadrola-<pid>-<n>.tmp", and not one of the names `earlier`, which
// a killed writer that had the same process id may have left (Windows gives a
// freed id out again at once). The size is asked of the file itself: a
// listing of the folder may tell an older one on Windows.
QString TemporaryOf(qint64 pid, const QString& folder, const QStringList& earlier) {
    const QString prefix = QStringLiteral(".kvadrola-%1-").arg(pid);
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        if (name.startsWith(prefix) && !earlier.contains(name) && QFileInfo(dir.filePath(name)).size() > 0)
            return name;
    return {};
}

}  // namespace

void StartHelper(QProcess& process, const QStringList& arguments, const QStringList& wrapper) {
    if (wrapper.isEmpty())
        process.start(Helper, arguments);
    else
        process.start(wrapper.first(), wrapper.mid(1) + QStringList{Helper} + arguments);
}

int RunHelper(const QStringList& arguments, const QStringList& wrapper) {
    QProcess process;
    StartHelper(process, arguments, wrapper);
    if (!process.waitForFinished(240000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool Unprivileged(QStringList& wrapper) {
    wrapper.clear();
#ifndef _WIN32
    if (geteuid() == 0) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            return false;
        wrapper = {setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                   QStringLiteral("--clear-groups")};
    }
#endif
    return true;
}

#ifndef _WIN32
bool Traced(QStringList& wrapper, const QString& calls, const QString& log, const QString& path,
            const QStringList& extra) {
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        return false;
    // The leak checker of a sanitizer build cannot work under a tracer.
    wrapper = QStringList{strace,
                          QStringLiteral("-f"),
                          QStringLiteral("-qq"),
                          QStringLiteral("-o"),
                          log,
                          QStringLiteral("-E"),
                          QStringLiteral("ASAN_OPTIONS=detect_leaks=0"),
                          QStringLiteral("-e"),
                          QStringLiteral("trace=") + calls} +
              extra;
    if (!path.isEmpty())
        wrapper += {QStringLiteral("-P"), path};
    return true;
}

int LinesMentioning(const QString& log, const QByteArray& text) {
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        count += line.contains(text);
    return count;
}
#endif

Holder::Holder(const QString& path, const char* mode, int milliseconds) {
    QStringList arguments{QStringLiteral("hold"), path, QString::fromLatin1(mode)};
    if (milliseconds >= 0)
        arguments.append(QString::number(milliseconds));
    StartHelper(process, arguments);
    held = process.waitForReadyRead(10000) && process.readAll().startsWith("held");
}

Holder::~Holder() {
    process.closeWriteChannel();
    process.waitForFinished(10000);
}

StoppedWriter::StoppedWriter(const QString& folder, const QString& path, const QString& line, int count) {
    const QStringList earlier = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    StartHelper(process, {QStringLiteral("rewrite"), path, line, QString::number(count)});
    if (!process.waitForStarted())
        return;
    const qint64 pid = process.processId();
    QElapsedTimer trying;
    trying.start();
    while (trying.elapsed() < 60000) {
        if (TemporaryOf(pid, folder, earlier).isEmpty())
            continue;
        if (!StopProcess(pid))
            return;
        // The file may have been put in place between the look and the stop.
        temporaryName = TemporaryOf(pid, folder, earlier);
        if (caught())
            return;
        ContinueProcess(pid);
    }
}

void StoppedWriter::kill() {
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished();
}
