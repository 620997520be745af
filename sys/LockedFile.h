#pragma once
// An existing regular file, opened and locked against other processes.
//
// The locks are advisory (flock) and never waited for: a lock another process
// holds makes the open fail at once, and the caller decides whether to retry.
// Replacing a file renames a new inode over its name, so after the lock is
// taken the path must still name the locked inode; otherwise the lock guards
// a file that is gone and the open fails as well.
#include "sys/FileDescriptor.h"

#include <sys/stat.h>
#include <QByteArray>

enum class TLockMode {
    Shared,     // reading: other readers may hold the file too
    Exclusive,  // reading and writing: nobody else may hold it
};

class TLockedFile {
public:
    // False when `path` does not name a regular file (symbolic links are not
    // followed), the file cannot be opened with the access the mode needs, or
    // the lock is held elsewhere.
    bool Open(const QByteArray& path, TLockMode mode);
    void Close() { File.Close(); }

    // Reads the next bytes into `buffer`, filling it unless the file ends
    // first; the number of bytes read, 0 at the end, -1 on a failed read.
    qint64 ReadPiece(char* buffer, qint64 size);

    qint64 Size() const { return Status.st_size; }
    mode_t PermissionBits() const { return Status.st_mode & 07777; }

private:
    TFileDescriptor File;
    struct stat Status {};
};
