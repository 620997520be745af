/*
 * Opens a regular file under a flock lock, reads it in pieces and rewrites its end in place. The
 * handle moves into the object only after every check has passed, so a failed open leaves the
 * object closed. Errors that may pass are kept apart from lasting ones, so that a caller can tell
 * when a retry makes sense.
 */
#include "sys/LockedFile.h"

#include "sys/Pieces.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>

namespace {

// The errors by which the system says "not now" rather than "not at all".
FileOutcome OutcomeOf(int error) {
    switch (error) {
    case EWOULDBLOCK:  // a lock another process holds
    case EINTR:
    case EBUSY:
    case ETXTBSY:
        return FileOutcome::Held;
    default:
        return FileOutcome::Refused;
    }
}

}  // namespace

FileOutcome LockedFile::open(const QByteArray& path, LockMode mode) {
    // Two opens of one file compete for flock even within a process: a lock still held here could
    // make reopening the same file report Held.
    close();
    // O_NONBLOCK: a pipe put in the file's place must not block the open.
    const int access = mode == LockMode::Shared ? O_RDONLY : O_RDWR;
    // Without O_CLOEXEC a program started meanwhile would inherit the descriptor and keep the lock
    // alive after close().
    FileHandle opened(::open(path.constData(), access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!opened.isOpen())
        return OutcomeOf(errno);
    if (fstat(opened.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return FileOutcome::Refused;
    const int operation = mode == LockMode::Shared ? LOCK_SH : LOCK_EX;
    if (flock(opened.get(), operation | LOCK_NB) != 0)
        return OutcomeOf(errno);
    if (!opened.isNamedBy(path))
        return FileOutcome::Held;
    openedSize = status.st_size;
    file = std::move(opened);
    return FileOutcome::Done;
}

void LockedFile::close() {
    file.close();
}

qint64 LockedFile::readPiece(char* buffer, qint64 size) {
    return ReadInPieces(buffer, size, [this](char* piece, qint64 length) {
        ssize_t got;
        do
            got = ::read(file.get(), piece, size_t(length));
        while (got < 0 && errno == EINTR);
        return qint64(got);
    });
}

bool LockedFile::seek(qint64 offset) {
    return lseek(file.get(), off_t(offset), SEEK_SET) == off_t(offset);
}

bool LockedFile::replaceTail(qint64 kept, const QByteArray& bytes) {
    struct stat now;
    if (fstat(file.get(), &now) != 0)
        return false;
    // How many of the new bytes land on old ones. With 100 bytes in the file, 90 kept and 30 new,
    // it is 10: 20 bytes go to offset 100 first, then 10 to offset 90.
    const qint64 overwritten = std::clamp(qint64(now.st_size) - kept, qint64(0), qint64(bytes.size()));
    const qint64 newSize = kept + bytes.size();
    if (!file.writeAllAt(kept + overwritten, bytes.constData() + overwritten, bytes.size() - overwritten)) {
        [[maybe_unused]] const int restored = ftruncate(file.get(), now.st_size);
        return false;
    }
    if (!file.writeAllAt(kept, bytes.constData(), overwritten))
        return false;
    // Only a shorter result needs a cut: 100 bytes with 40 kept and 20 new end at 60.
    if (newSize < now.st_size && ftruncate(file.get(), newSize) != 0)
        return false;
    return fdatasync(file.get()) == 0;
}
