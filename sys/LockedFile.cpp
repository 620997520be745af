#include "sys/LockedFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

bool TLockedFile::Open(const QByteArray& path, TLockMode mode) {
    Close();
    // O_NONBLOCK: a pipe put in the file's place must not block the open.
    const int access = mode == TLockMode::Shared ? O_RDONLY : O_RDWR;
    TFileDescriptor file(::open(path.constData(), access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen() || fstat(file.Get(), &Status) != 0 || !S_ISREG(Status.st_mode))
        return false;
    const int operation = mode == TLockMode::Shared ? LOCK_SH : LOCK_EX;
    if (flock(file.Get(), operation | LOCK_NB) != 0)
        return false;
    struct stat named;
    if (lstat(path.constData(), &named) != 0 || named.st_dev != Status.st_dev || named.st_ino != Status.st_ino)
        return false;
    File = std::move(file);
    return true;
}

qint64 TLockedFile::ReadPiece(char* buffer, qint64 size) {
    qint64 filled = 0;
    while (filled < size) {
        const ssize_t got = ::read(File.Get(), buffer + filled, size - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        filled += got;
    }
    return filled;
}
