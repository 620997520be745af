#include "sys/Console.h"

#include <cstdio>

void PrintToParentConsole() {
    // A program's standard output is its terminal's unless redirected.
}

bool WriteStandardOutput(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) &&
           std::fflush(stdout) == 0;
}
