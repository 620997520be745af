#pragma once
// Whole reads and writes out of system calls that may move fewer bytes than
// they were asked to.
#include <QtGlobal>

// Writes all `size` bytes at `offset`, or at the file position where it is
// negative, through `writeSome(bytes, size, offset)`, which writes some of
// them and gives how many: 0 or less when it failed.
template <class WriteSome>
bool WriteInPieces(const char* bytes, qint64 size, qint64 offset, WriteSome writeSome) {
    while (size > 0) {
        const qint64 written = writeSome(bytes, size, offset);
        if (written <= 0)
            return false;
        bytes += written;
        size -= written;
        if (offset >= 0)
            offset += written;
    }
    return true;
}

// Fills `buffer` unless the input ends first, through `readSome(buffer, size)`,
// which reads some bytes and gives how many: 0 at the end, less on failure.
// Gives the number of bytes read, -1 when a read failed.
template <class ReadSome>
qint64 ReadInPieces(char* buffer, qint64 size, ReadSome readSome) {
    qint64 filled = 0;
    while (filled < size) {
        const qint64 got = readSome(buffer + filled, size - filled);
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        filled += got;
    }
    return filled;
}
