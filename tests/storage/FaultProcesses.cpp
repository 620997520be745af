#include "FaultProcesses.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>
#include <csignal>

namespace {

const QString Helper = QStringLiteral(FAULT_HELPER);

// The state letter of a process in /proc/<pid>/stat ('T' when stopped).
char ProcessState(pid_t pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return '?';
    const QByteArray text = stat.readAll();
    const qsizetype afterName = text.lastIndexOf(')');
    return afterName >= 0 && afterName + 2 < text.size() ? text[afterName + 2] : '?';
}

bool WaitUntilStopped(pid_t pid) {
    QElapsedTimer waiting;
    waiting.start();
    while (ProcessState(pid) != 'T') {
        if (waiting.elapsed() > 10000)
            return false;
        QThread::usleep(100);
    }
    return true;
}

// The temporary file of the writer `pid` in `folder` once it holds some
// bytes: ".kvadrola-<pid>-<n>.tmp".
QString TemporaryOf(pid_t pid, const QString& folder) {
    const QString prefix = QStringLiteral(".kvadrola-%1-").arg(pid);
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        if (entry.fileName().startsWith(prefix) && entry.size() > 0)
            return entry.fileName();
    return {};
}

}  // namespace

int RunHelper(const QStringList& arguments, const QStringList& wrapper) {
    QProcess process;
    if (wrapper.isEmpty())
        process.start(Helper, arguments);
    else
        process.start(wrapper.first(), wrapper.mid(1) + QStringList{Helper} + arguments);
    if (!process.waitForFinished(240000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool Unprivileged(QStringList& wrapper) {
    wrapper.clear();
    if (geteuid() != 0)
        return true;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        return false;
    wrapper = {setpriv, QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
               QStringLiteral("--clear-groups")};
    return true;
}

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

THolder::THolder(const QString& path, const char* mode, int milliseconds) {
    QStringList arguments{QStringLiteral("hold"), path, QString::fromLatin1(mode)};
    if (milliseconds >= 0)
        arguments.append(QString::number(milliseconds));
    Process.start(Helper, arguments);
    Held = Process.waitForReadyRead(10000) && Process.readAll().startsWith("held");
}

THolder::~THolder() {
    Process.closeWriteChannel();
    Process.waitForFinished(10000);
}

TStoppedWriter::TStoppedWriter(const QString& folder, const QString& path, const QString& line, int count) {
    Process.start(Helper, {QStringLiteral("rewrite"), path, line, QString::number(count)});
    if (!Process.waitForStarted())
        return;
    Pid = pid_t(Process.processId());
    QElapsedTimer trying;
    trying.start();
    while (trying.elapsed() < 60000) {
        if (TemporaryOf(Pid, folder).isEmpty())
            continue;
        ::kill(Pid, SIGSTOP);
        if (!WaitUntilStopped(Pid))
            return;
        // The file may have been put in place between the look and the stop.
        TemporaryName = TemporaryOf(Pid, folder);
        if (Caught())
            return;
        ::kill(Pid, SIGCONT);
    }
}

void TStoppedWriter::Kill() {
    if (Process.state() == QProcess::NotRunning)
        return;
    Process.kill();
    Process.waitForFinished();
}
