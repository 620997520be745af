/*
 * Owns one POSIX descriptor and writes whole buffers through it. Moving and closing both exchange
 * the number for -1, so no descriptor is closed twice. WriteAll shares the loop of WriteAllAt,
 * where a negative offset means the current file position.
 */
#include "sys/FileDescriptor.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

TFileDescriptor& TFileDescriptor::operator=(TFileDescriptor&& other) noexcept {
    if (this != &other) {
        Close();
        Fd = std::exchange(other.Fd, -1);
    }
    return *this;
}

bool TFileDescriptor::Close() {
    if (Fd < 0)
        return true;
    // Cleared even if close fails: Linux has released the number by then, and another open may
    // reuse it.
    return ::close(std::exchange(Fd, -1)) == 0;
}

bool TFileDescriptor::WriteAll(const char* bytes, qint64 size) {
    return WriteAllAt(-1, bytes, size);
}

bool TFileDescriptor::WriteAllAt(qint64 offset, const char* bytes, qint64 size) {
    while (size > 0) {
        const ssize_t written = offset < 0 ? ::write(Fd, bytes, size) : ::pwrite(Fd, bytes, size, offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        // After a short write of 3 bytes out of 10, the next round writes the other 7.
        bytes += written;
        size -= written;
        if (offset >= 0)
            offset += written;
    }
    return true;
}

bool TFileDescriptor::IsNamedBy(const QByteArray& path) const {
    struct stat opened, named;
    return fstat(Fd, &opened) == 0 && lstat(path.constData(), &named) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}
