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
    FileHandle directory(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.isOpen())
        fsync(directory.get());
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

ReplacementStart FileReplacement::beginReplacing(const QByteArray& target, LockedFile& original) {
    const ReplacementStart start = begin(target, PrivateMode);
    if (start != ReplacementStart::Begun)
        return start;
    replaced = &original;
    TakeOwnership(tempFile.get(), original.status);
    // After the owner: a change of owner clears the set-user-ID bits.
    if (fchmod(tempFile.get(), original.status.st_mode & 07777) != 0) {
        abandon();
        return ReplacementStart::Failed;
    }
    return start;
}

ReplacementStart FileReplacement::beginCreating(const QByteArray& target) {
    return begin(target, NewFileMode);
}

ReplacementStart FileReplacement::begin(const QByteArray& target, int mode) {
    abandon();
    for (int tried = 0; tried < TemporaryNamesTried; ++tried) {
        const QByteArray path = NextTemporaryPath(target);
        FileHandle temp(
            ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode));
        if (!temp.isOpen()) {
            if (errno == EEXIST)
                continue;
            return FolderRefuses(errno) ? ReplacementStart::FolderReadOnly : ReplacementStart::Failed;
        }
        // Whoever removes abandoned files may have taken this one between its
        // creation and our lock: it is theirs to remove, and we take another.
        if (flock(temp.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                continue;
            unlink(path.constData());
            return ReplacementStart::Failed;
        }
        if (!temp.isNamedBy(path))
            continue;
        targetPath = target;
        tempPath = path;
        tempFile = std::move(temp);
        return ReplacementStart::Begun;
    }
    return ReplacementStart::Failed;
}

bool FileReplacement::write(const char* bytes, qint64 size) {
    return tempFile.writeAll(bytes, size);
}

bool FileReplacement::commit() {
    // A duplicate keeps the lock while the file is closed (close() reports
    // late write errors on some file systems) and until it is in place.
    const FileHandle lock(fcntl(tempFile.get(), F_DUPFD_CLOEXEC, 0));
    if (!lock.isOpen() || fsync(tempFile.get()) != 0 || !tempFile.close())
        return false;
    const bool moved =
        replaced ? ::rename(tempPath.constData(), targetPath.constData()) == 0 : RenameWithoutReplacing(tempPath, targetPath);
    if (!moved)
        return false;
    tempPath.clear();
    FlushFolder(FolderOfPath(targetPath));
    return true;
}

void FileReplacement::abandon() {
    tempFile.close();
    if (!tempPath.isEmpty())
        unlink(tempPath.constData());
    tempPath.clear();
    replaced = nullptr;
}

bool CreateNewEmptyFile(const QByteArray& path) {
    FileHandle file(::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, NewFileMode));
    return file.isOpen();
}

void RemoveAbandonedReplacements(const QByteArray& folder) {
    ForEachTemporaryFile(folder, [](const QByteArray& path) {
        FileHandle file(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        // A writer at work holds the lock. Once we hold it, the writer is
        // gone, or it has just put the file in place, which the name shows.
        if (file.isOpen() && flock(file.get(), LOCK_EX | LOCK_NB) == 0 && file.isNamedBy(path))
            unlink(path.constData());
    });
}
