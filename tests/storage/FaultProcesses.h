#pragma once
// The second processes of the fault tests: the fault helper (tests/faulthelper)
// run directly, as an unprivileged user or under strace, holding a lock, or
// caught in the middle of a rewrite.
#include <QProcess>
#include <QString>
#include <QStringList>

// Starts the helper with `arguments`, behind `wrapper` when one is given
// (see RunHelper).
void StartHelper(QProcess& process, const QStringList& arguments, const QStringList& wrapper = {});

// Runs the helper with `arguments` behind `wrapper`, a command that runs the
// program given after it (setpriv, strace), and waits for it. The exit
// status; -1 when it did not end by itself (a signal ended it).
int RunHelper(const QStringList& arguments, const QStringList& wrapper = {});

// The wrapper that runs the helper as a user without privileges: setpriv to
// nobody for root, nothing for anyone else. False when root has no setpriv.
// On Windows nothing: the tests take no rights that an administrator keeps.
bool Unprivileged(QStringList& wrapper);

#ifndef _WIN32
// strace, when installed, as a wrapper that writes the helper's calls
// `calls` (a trace expression) to `log`, restricted to `path` when given;
// `extra` adds options such as a fault to inject. False without strace.
bool Traced(QStringList& wrapper, const QString& calls, const QString& log, const QString& path = {},
            const QStringList& extra = {});

// The lines of `log` that mention `text`.
int LinesMentioning(const QString& log, const QByteArray& text);
#endif

// A helper that holds the lock on a file until it is destroyed, or for the
// given time.
class Holder {
public:
    Holder(const QString& path, const char* mode, int milliseconds = -1);
    ~Holder();
    bool holds() const { return held; }

private:
    QProcess process;
    bool held = false;
};

// A helper rewriting a file over and over (WriteLineFile), stopped at a moment
// its temporary file lies beside the file with part of the new text in it.
// It is killed when destroyed.
class StoppedWriter {
public:
    StoppedWriter(const QString& folder, const QString& path, const QString& line, int count);
    ~StoppedWriter() { kill(); }

    // Stopped with its temporary file present.
    bool caught() const { return !temporaryName.isEmpty(); }
    // The temporary file's name in the folder.
    QString temporary() const { return temporaryName; }
    // Ends it at once, as kill -9 does (on Windows TerminateProcess).
    void kill();

private:
    QProcess process;
    QString temporaryName;
};
