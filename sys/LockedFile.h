#pragma once
// An existing regular file, opened and locked against other processes.
//
// The locks are advisory (flock) and never waited for: a lock another process
// holds makes the open fail at once, and the caller decides whether to retry.
// Replacing a file renames a new inode over its name, so after the lock is
// taken the path must still name the locked inode; otherwise the lock guards
// a file that is gone and the open fails as well.
#include "sys/FileDescriptor.h"
#include "sys/FileOutcome.h"

#include <sys/stat.h>
#include <QByteArray>

enum class TLockMode {
    Shared,     // reading: other readers may hold the file too
    Exclusive,  // reading and writing: nobody else may hold it
};

class TLockedFile {
public:
    // Held when another process holds the lock, or has just put another file
    // in this one's place; Refused when `path` does not name a regular file
    // (symbolic links are not followed) or the file cannot be opened with the
    // access the mode needs.
    TFileOutcome Open(const QByteArray& path, TLockMode mode);
    void Close() { File.Close(); }

    // Reads the next bytes into `buffer`, filling it unless the file ends
    // first; the number of bytes read, 0 at the end, -1 on a failed read.
    qint64 ReadPiece(char* buffer, qint64 size);
    // Reads from the beginning again.
    bool Rewind();

    // The size when the file was opened.
    qint64 Size() const { return Status.st_size; }

    // Exclusive mode only: the file becomes its first `kept` bytes followed by
    // `bytes`, written in place and flushed to the disk. The new size is
    // reserved first, so that a full disk or the process's file size limit
    // fails before a byte changes; an input/output error while writing can
    // still leave the file part written.
    bool ReplaceTail(qint64 kept, const QByteArray& bytes);

private:
    friend class TFileReplacement;  // gives its new contents this file's owner and permission bits

    TFileDescriptor File;
    struct stat Status {};
};
