#include "sys/Process.h"

#include "sys/NativePath.h"

#include <unistd.h>
#include <QByteArray>
#include <csignal>

QString ExecutablePath() {
    // readlink cuts the target to the buffer without saying so: a target that
    // fills the whole buffer may be longer, so read again with a larger one.
    QByteArray buffer(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length <= 0)
            return QString();
        if (length < buffer.size())
            return FromNativePath(buffer.left(length));
        buffer.resize(buffer.size() * 2);
    }
}

QStringList ProgramArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << FromNativePath(argv[i]);
    return arguments;
}

void IgnoreFileSizeLimitSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}
