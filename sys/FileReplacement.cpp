#include "sys/FileReplacement.h"

#include "sys/Folder.h"
#include "sys/LockedFile.h"
#include "sys/NativePath.h"

#include <QList>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>

namespace {

constexpr mode_t NewFileMode = 0666;  // narrowed by the umask, as for any new file
constexpr mode_t PrivateMode = 0600;

// Temporary files are named ".kvadrola-<pid>-<n>.tmp". Names left by an
// earlier process of the same pid are passed over, up to this many.
constexpr char TemporaryStart[] = ".kvadrola-";
constexpr char TemporaryEnd[] = ".tmp";
constexpr int NamesTried = 1000;

QByteArray FolderOfPath(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

QByteArray InFolder(const QByteArray& folder, const QByteArray& name) {
    return folder + (folder.endsWith('/') ? "" : "/") + name;
}

bool IsNumber(const QByteArray& text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsTemporaryName(const QByteArray& name) {
    const qsizetype start = sizeof TemporaryStart - 1;
    const qsizetype end = sizeof TemporaryEnd - 1;
    if (name.size() <= start + end || !name.startsWith(TemporaryStart) || !name.endsWith(TemporaryEnd))
        return false;
    const QList<QByteArray> numbers = name.sliced(start, name.size() - start - end).split('-');
    return numbers.size() == 2 && IsNumber(numbers[0]) && IsNumber(numbers[1]);
}

// Errors by which a folder refuses new entries while its files may still be
// written.
bool FolderRefuses(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// Makes a rename or link in the folder durable.
void FlushFolder(const QByteArray& folder) {
    TFileDescriptor directory(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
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

TReplacementStart TFileReplacement::BeginReplacing(const QByteArray& target, const TLockedFile& original) {
    const TReplacementStart start = Begin(target, PrivateMode);
    if (start != TReplacementStart::Begun)
        return start;
    Replacing = true;
    TakeOwnership(Temp.Get(), original.Status);
    // After the owner: a change of owner clears the set-user-ID bits.
    if (fchmod(Temp.Get(), original.Status.st_mode & 07777) != 0) {
        Abandon();
        return TReplacementStart::Failed;
    }
    return start;
}

TReplacementStart TFileReplacement::BeginCreating(const QByteArray& target) {
    const TReplacementStart start = Begin(target, NewFileMode);
    Replacing = false;
    return start;
}

TReplacementStart TFileReplacement::Begin(const QByteArray& target, int mode) {
    Abandon();
    static std::atomic<unsigned> counter{0};
    const QByteArray prefix = InFolder(FolderOfPath(target), TemporaryStart + QByteArray::number(getpid()) + '-');
    for (int tried = 0; tried < NamesTried; ++tried) {
        const QByteArray path = prefix + QByteArray::number(counter++) + TemporaryEnd;
        TFileDescriptor temp(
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
    const TFileDescriptor lock(fcntl(Temp.Get(), F_DUPFD_CLOEXEC, 0));
    if (!lock.IsOpen() || fsync(Temp.Get()) != 0 || !Temp.Close())
        return false;
    const bool moved =
        Replacing ? ::rename(TempPath.constData(), Target.constData()) == 0 : RenameWithoutReplacing(TempPath, Target);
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
}

bool CreateNewEmptyFile(const QByteArray& path) {
    TFileDescriptor file(::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, NewFileMode));
    return file.IsOpen();
}

void RemoveAbandonedReplacements(const QByteArray& folder) {
    std::vector<TFolderEntry> entries;
    if (!ListFolder(FromNativePath(folder), entries))
        return;
    for (const TFolderEntry& entry : entries) {
        const QByteArray name = ToNativePath(entry.Name);
        if (entry.Kind != TEntryKind::RegularFile || !IsTemporaryName(name))
            continue;
        const QByteArray path = InFolder(folder, name);
        TFileDescriptor file(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        // A writer at work holds the lock. Once we hold it, the writer is
        // gone, or it has just put the file in place, which the name shows.
        if (file.IsOpen() && flock(file.Get(), LOCK_EX | LOCK_NB) == 0 && file.IsNamedBy(path))
            unlink(path.constData());
    }
}
