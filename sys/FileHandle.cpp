/*
 * Closes, writes and identifies an open file through POSIX calls, with WriteInPieces driving the
 * writes through a callback.
 */
#include "sys/FileHandle.h"

#include "sys/Pieces.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

bool FileHandle::close() {
    if (!isOpen())
        return true;
    return ::close(std::exchange(file, NoNativeFile)) == 0;
}

bool FileHandle::writeAllAt(qint64 offset, const char* bytes, qint64 size) {
    return WriteInPieces(bytes, size, offset, [this](const char* piece, qint64 length, qint64 at) {
        ssize_t written;
        // A signal that arrives before any byte is written gives EINTR, so the same piece can
        // simply be tried again.
        do
            written = at < 0 ? ::write(file, piece, size_t(length)) : ::pwrite(file, piece, size_t(length), at);
        while (written < 0 && errno == EINTR);
        return qint64(written);
    });
}

bool FileHandle::isNamedBy(const QByteArray& path) const {
    struct stat opened, named;
    // Inode numbers are unique only within one device, so both must match.
    return fstat(file, &opened) == 0 && lstat(path.constData(), &named) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}
