#include "sys/Process.h"

#include <windows.h>
#include <string>

QString ExecutablePath() {
    // A path that fills the whole buffer has been cut short: read again with
    // a larger one.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size()));
        if (length == 0)
            return QString();
        if (length < buffer.size())
            return QString::fromWCharArray(buffer.data(), length);
        if (buffer.size() >= 32768)  // the longest path Windows has
            return QString();
        buffer.resize(buffer.size() * 2);
    }
}

void IgnoreFileSizeLimitSignal() {
    // Windows has no file size limit that ends a process.
}
