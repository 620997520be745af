#include "sys/FileHandle.h"

#include "sys/WindowsFiles.h"

#include <algorithm>

namespace {

constexpr qint64 LargestPiece = qint64(1) << 30;  // WriteFile counts in 32 bits

}  // namespace

bool TFileHandle::Close() {
    if (!IsOpen())
        return true;
    return CloseHandle(std::exchange(File, NoNativeFile)) != 0;
}

bool TFileHandle::WriteAllAt(qint64 offset, const char* bytes, qint64 size) {
    while (size > 0) {
        // An offset given with the call writes there on a handle opened for
        // plain (synchronous) use, and the file position follows.
        OVERLAPPED at{};
        at.Offset = DWORD(offset & 0xFFFFFFFF);
        at.OffsetHigh = DWORD(offset >> 32);
        DWORD written = 0;
        const DWORD piece = DWORD(std::min(size, LargestPiece));
        if (!WriteFile(File, bytes, piece, &written, offset < 0 ? nullptr : &at) || written == 0)
            return false;
        bytes += written;
        size -= written;
        if (offset >= 0)
            offset += written;
    }
    return true;
}
