#include "sys/Process.h"

#include <windows.h>
#include <string>

#include <shellapi.h>  // after windows.h, whose types it uses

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

QStringList ProgramArguments(int argc, char** argv) {
    QStringList arguments;
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(wide[i]);
        LocalFree(wide);
        return arguments;
    }
    // No memory to split the command line: argv, in the ANSI code page.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void IgnoreFileSizeLimitSignal() {
    // Windows has no file size limit that ends a process.
}
