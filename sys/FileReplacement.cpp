#include "sys/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <cstdio>

namespace {

constexpr mode_t NewFileMode = 0666;  // narrowed by the umask, as for any new file

QByteArray FolderOfPath(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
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

}  // namespace

bool TFileReplacement::Begin(const QByteArray& target) {
    Abandon();
    static std::atomic<unsigned> counter{0};
    const QByteArray folder = FolderOfPath(target);
    const QByteArray prefix =
        folder + (folder.endsWith('/') ? "" : "/") + ".kvadrola-" + QByteArray::number(getpid()) + '-';
    for (;;) {
        const QByteArray path = prefix + QByteArray::number(counter++) + ".tmp";
        Temp = TFileDescriptor(::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode));
        if (Temp.IsOpen()) {
            Target = target;
            TempPath = path;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
}

bool TFileReplacement::Write(const char* bytes, qint64 size) {
    while (size > 0) {
        const ssize_t written = ::write(Temp.Get(), bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= written;
    }
    return true;
}

bool TFileReplacement::CommitReplacing(mode_t permissionBits) {
    return fchmod(Temp.Get(), permissionBits) == 0 && FlushToDisk() && MoveInPlace(true);
}

bool TFileReplacement::CommitCreating() {
    return FlushToDisk() && MoveInPlace(false);
}

bool TFileReplacement::FlushToDisk() {
    // close() reports late write errors on some file systems.
    return fsync(Temp.Get()) == 0 && Temp.Close();
}

bool TFileReplacement::MoveInPlace(bool replace) {
    const bool moved =
        replace ? ::rename(TempPath.constData(), Target.constData()) == 0 : RenameWithoutReplacing(TempPath, Target);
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
