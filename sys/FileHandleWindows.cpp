#include "sys/FileHandle.h"

#include "sys/Pieces.h"
#include "sys/WindowsFiles.h"

#include <algorithm>

bool FileHandle::close() {
    if (!isOpen())
        return true;
    return CloseHandle(std::exchange(file, NoNativeFile)) != 0;
}

bool FileHandle::writeAllAt(qint64 offset, const char* bytes, qint64 size) {
    return WriteInPieces(bytes, size, offset, [this](const char* piece, qint64 length, qint64 at) {
        // An offset given with the call writes there on a handle opened for
        // plain (synchronous) use, and the file position follows.
        OVERLAPPED position{};
        position.Offset = DWORD(at & 0xFFFFFFFF);
        position.OffsetHigh = DWORD(at >> 32);
        DWORD written = 0;
        const BOOL done =
            WriteFile(file, piece, DWORD(std::min(length, LargestPiece)), &written, at < 0 ? nullptr : &position);
        return done ? qint64(written) : qint64(-1);
    });
}
