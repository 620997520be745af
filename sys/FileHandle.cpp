#include "sys/FileHandle.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

bool TFileHandle::Close() {
    if (!IsOpen())
        return true;
    return ::close(std::exchange(File, NoNativeFile)) == 0;
}

bool TFileHandle::WriteAllAt(qint64 offset, const char* bytes, qint64 size) {
    while (size > 0) {
        const ssize_t written = offset < 0 ? ::write(File, bytes, size) : ::pwrite(File, bytes, size, offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= written;
        if (offset >= 0)
            offset += written;
    }
    return true;
}

bool TFileHandle::IsNamedBy(const QByteArray& path) const {
    struct stat opened, named;
    return fstat(File, &opened) == 0 && lstat(path.constData(), &named) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}
