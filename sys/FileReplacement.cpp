#include "sys/FileReplacement.h"

#include "sys/LockedFile.h"
#include "sys/PathParts.h"
#include "sys/TemporaryNames.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>

namespace {

constexpr mode_t NewFileMode = 0666;  // narrowed by the umask, as for any new file
constexpr mode_t PrivateMode = 0600;

// Errors by which a folder refuses new entries while its files may still be
// written.
bool FolderRefuses(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// Makes a rename or link in the folder durable.
void FlushFolder(const QByteArray& folder) {
    TFileHandle directory(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen())
        fsync(directory.Get());
}

// Moves `from` to `to` only while `to` does not exist.
bool RenameWithoutReplacing(const QByteArray& from, const QByteArray& to) {
    if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the no-replace rename: a hard link fails just
    // the same on an existing name.
    if (link(from.constData(), to.constData()) != 0)
        return false;
    unlink(from.constData());
    return true;
}

// Gives the file the owner and group of `original`: root may give both, any
// process the group when it is one of its own. Otherwise the file stays ours.
void TakeOwnership(int fd, const struct stat& original) {
    if (fchown(fd, original.st_uid, original.st_gid) != 0) {
        [[maybe_unused]] const int groupOnly = fchown(fd, static_cast<uid_t>(-1), original.st_gid);
    }
}

}  // namespace

TReplacementStart TFileReplacement::BeginReplacing(const QByteArray& target, TLockedFile& original) {
    const TReplacementStart start = Begin(target, PrivateMode);
    if (start != TReplacementStart::Begun)
        return start;
    Replaced = &original;
    TakeOwnership(Temp.Get(), original.Status);
    // After the owner: a change of owner clears the set-user-ID bits.
    if (fchmod(Temp.Get(), original.Status.st_mode & 07777) != 0) {
        Abandon();
        return TReplacementStart::Failed;
    }
    return start;
}

TReplacementStart TFileReplacement::BeginCreating(const QByteArray& target) {
    return Begin(target, NewFileMode);
}

TReplacementStart TFileReplacement::Begin(const QByteArray& target, int mode) {
    Abandon();
    for (int tried = 0; tried < TemporaryNamesTried; ++tried) {
        const QByteArray path = NextTemporaryPath(target);
        TFileHandle temp(
            ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode));
        if (!temp.IsOpen()) {
            if (errno == EEXIST)
                continue;
            return FolderRefuses(errno) ? TReplacementStart::FolderReadOnly : TReplacementStart::Failed;
        }
        // Whoever removes abandoned files may have taken this one between its
        // creation and our lock: it is theirs to remove, and we take another.
        if (flock(temp.Get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                continue;
            unlink(path.constData());
            return TReplacementStart::Failed;
        }
        if (!temp.IsNamedBy(path))
            continue;
        Target = target;
        TempPath = path;
        Temp = std::move(temp);
        return TReplacementStart::Begun;
    }
    return TReplacementStart::Failed;
}

bool TFileReplacement::Write(const char* bytes, qint64 size) {
    return Temp.WriteAll(bytes, size);
}

bool TFileReplacement::Commit() {
    // A duplicate keeps the lock while the file is closed (close() reports
    // late write errors on some file systems) and until it is in place.
    const TFileHandle lock(fcntl(Temp.Get(), F_DUPFD_CLOEXEC, 0));
    if (!lock.IsOpen() || fsync(Temp.Get()) != 0 || !Temp.Close())
        return false;
    const bool moved =
        Replaced ? ::rename(TempPath.constData(), Target.constData()) == 0 : RenameWithoutReplacing(TempPath, Target);
    if (!moved)
        return false;
    TempPath.clear();
    FlushFolder(FolderOfPath(Target));
    return true;
}

void TFileReplacement::Abandon() {
    Temp.Close();
    if (!TempPath.isEmpty())
        unlink(TempPath.constData());
    TempPath.clear();
    Replaced = nullptr;
}

bool CreateNewEmptyFile(const QByteArray& path) {
    TFileHandle file(::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, NewFileMode));
    return file.IsOpen();
}

void RemoveAbandonedReplacements(const QByteArray& folder) {
    ForEachTemporaryFile(folder, [](const QByteArray& path) {
        TFileHandle file(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        // A writer at work holds the lock. Once we hold it, the writer is
        // gone, or it has just put the file in place, which the name shows.
        if (file.IsOpen() && flock(file.Get(), LOCK_EX | LOCK_NB) == 0 && file.IsNamedBy(path))
            unlink(path.constData());
    });
}
