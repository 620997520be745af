#pragma once
// An existing regular file, opened and locked against other processes.
//
// Why not QFile or QLockFile: the game's files are shared with other copies
// of the game by rules Qt does not offer (a reader shares with readers only,
// a held file is retried, a lock is taken without waiting, a symbolic link
// or a file put in the locked one's place is refused), a replacement keeps
// the owner and permission bits of the file it replaces and never leaves a
// half-written file, and names reach the system as the bytes they are, also
// where they are not UTF-8. The Windows-1251 bytes themselves are ours too
// (util/Cp1251): Qt's codec writes 0x1A for a character the code page lacks.
//
// The locks are never waited for: a lock another process holds makes the
// open fail at once, and the caller decides whether to retry. On POSIX they
// are advisory (flock); replacing a file renames a new inode over its name,
// so after the lock is taken the path must still name the locked inode,
// otherwise the lock guards a file that is gone and the open fails as well.
// On Windows the lock is the sharing mode the file is opened with, and the
// game's writers of a file also take turns by its name: a writer must close
// the file before its new contents can take its place, and the file alone
// would let another writer in between.
#include "sys/FileHandle.h"
#include "sys/FileOutcome.h"

#include <QByteArray>
#ifndef _WIN32
#include <sys/stat.h>
#endif

enum class LockMode {
    Shared,     // reading: other readers may hold the file too
    Exclusive,  // reading and writing: nobody else may hold it
};

class LockedFile {
public:
    // Held when another process holds the lock, or has just put another file
    // in this one's place; Refused when `path` does not name a regular file
    // (symbolic links are not followed) or the file cannot be opened with the
    // access the mode needs.
    FileOutcome open(const QByteArray& path, LockMode mode);
    void close();

    // Reads the next bytes into `buffer`, filling it unless the file ends
    // first; the number of bytes read, 0 at the end, -1 on a failed read.
    qint64 readPiece(char* buffer, qint64 size);
    // Reads from `offset` on.
    bool seek(qint64 offset);

    // The size when the file was opened.
    qint64 size() const { return openedSize; }

    // Exclusive mode only: the file becomes its first `kept` bytes followed by
    // `bytes`, written in place and flushed to the disk; with `kept` at the
    // size, an append. The bytes that lie beyond the old end are written
    // first, so that a full disk or the process's file size limit fails
    // before an old byte changes, and the file is then cut back to its old
    // size; nothing is reserved ahead, so a kill never leaves bytes that were
    // not written. A kill or an input/output error in the middle can still
    // leave the file part written.
    bool replaceTail(qint64 kept, const QByteArray& bytes);

private:
    friend class FileReplacement;  // takes this file's place

    FileHandle file;
    qint64 openedSize = 0;
#ifdef _WIN32
    FileHandle writersTurn;  // a named mutex, held from the open of a writer to its close
#else
    struct stat status {};  // the owner and permission bits a replacement takes over
#endif
};
