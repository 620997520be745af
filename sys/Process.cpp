#include "sys/Process.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <limits.h>
#include <unistd.h>

QByteArray ExecutablePath() {
    char buffer[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    return length > 0 ? QByteArray(buffer, length) : QByteArray();
}

void SleepMilliseconds(int milliseconds) {
    timespec remaining{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}

void IgnoreFileSizeLimitSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}
