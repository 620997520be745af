#include "sys/LockedFile.h"

#include "sys/Pieces.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>

namespace {

// The errors by which the system says "not now" rather than "not at all".
TFileOutcome OutcomeOf(int error) {
    switch (error) {
    case EWOULDBLOCK:  // a lock another process holds
    case EINTR:
    case EBUSY:
    case ETXTBSY:
        return TFileOutcome::Held;
    default:
        return TFileOutcome::Refused;
    }
}

}  // namespace

TFileOutcome TLockedFile::Open(const QByteArray& path, TLockMode mode) {
    Close();
    // O_NONBLOCK: a pipe put in the file's place must not block the open.
    const int access = mode == TLockMode::Shared ? O_RDONLY : O_RDWR;
    TFileHandle file(::open(path.constData(), access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen())
        return OutcomeOf(errno);
    if (fstat(file.Get(), &Status) != 0 || !S_ISREG(Status.st_mode))
        return TFileOutcome::Refused;
    const int operation = mode == TLockMode::Shared ? LOCK_SH : LOCK_EX;
    if (flock(file.Get(), operation | LOCK_NB) != 0)
        return OutcomeOf(errno);
    if (!file.IsNamedBy(path))
        return TFileOutcome::Held;
    OpenedSize = Status.st_size;
    File = std::move(file);
    return TFileOutcome::Done;
}

void TLockedFile::Close() {
    File.Close();
}

qint64 TLockedFile::ReadPiece(char* buffer, qint64 size) {
    return ReadInPieces(buffer, size, [this](char* piece, qint64 length) {
        ssize_t got;
        do
            got = ::read(File.Get(), piece, size_t(length));
        while (got < 0 && errno == EINTR);
        return qint64(got);
    });
}

bool TLockedFile::Seek(qint64 offset) {
    return lseek(File.Get(), off_t(offset), SEEK_SET) == off_t(offset);
}

bool TLockedFile::ReplaceTail(qint64 kept, const QByteArray& bytes) {
    struct stat now;
    if (fstat(File.Get(), &now) != 0)
        return false;
    const qint64 overwritten = std::clamp(qint64(now.st_size) - kept, qint64(0), qint64(bytes.size()));
    const qint64 newSize = kept + bytes.size();
    if (!File.WriteAllAt(kept + overwritten, bytes.constData() + overwritten, bytes.size() - overwritten)) {
        [[maybe_unused]] const int restored = ftruncate(File.Get(), now.st_size);
        return false;
    }
    if (!File.WriteAllAt(kept, bytes.constData(), overwritten))
        return false;
    if (newSize < now.st_size && ftruncate(File.Get(), newSize) != 0)
        return false;
    return fdatasync(File.Get()) == 0;
}
