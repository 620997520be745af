/*
 * Connects a windowed program to the console it was started from and writes text in the form its
 * destination takes. PrintToParentConsole has to come before any output meant for that console.
 * WriteStandardOutput then tests stdout on each call and picks UTF-16 or UTF-8.
 */
#include "sys/Console.h"

#include <io.h>
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <string>

void PrintToParentConsole() {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (output != nullptr && output != INVALID_HANDLE_VALUE)
        return;
    if (AttachConsole(ATTACH_PARENT_PROCESS))
        std::freopen("CONOUT$", "w", stdout);
}

bool WriteStandardOutput(const QString& text) {
    const auto output = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stdout)));
    DWORD mode = 0;
    // GetConsoleMode fails for files and pipes, which sends them down the byte path.
    if (output == INVALID_HANDLE_VALUE || !GetConsoleMode(output, &mode)) {
        const QByteArray bytes = text.toUtf8();
        return std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size()) &&
               std::fflush(stdout) == 0;
    }
    // WriteConsoleW bypasses the stdio buffer, so earlier buffered text has to go out first.
    std::fflush(stdout);
    const std::wstring wide = text.toStdWString();
    for (size_t at = 0; at < wide.size();) {
        // In pieces the console takes, none ending inside a surrogate pair.
        size_t piece = std::min<size_t>(wide.size() - at, 4096);
        if (piece > 1 && QChar::isHighSurrogate(char16_t(wide[at + piece - 1])))
            --piece;
        DWORD written = 0;
        // Success with nothing written would otherwise repeat this loop forever.
        if (!WriteConsoleW(output, wide.data() + at, DWORD(piece), &written, nullptr) || written == 0)
            return false;
        at += written;
    }
    return true;
}
