#pragma once
// New contents for a file, written beside it and put in place in one step:
// any reader sees either the old or the whole new contents, and a failure at
// any point leaves the old file as it was and no temporary file behind.
#include "sys/FileDescriptor.h"

#include <sys/types.h>
#include <QByteArray>

class TFileReplacement {
public:
    TFileReplacement() = default;
    TFileReplacement(const TFileReplacement&) = delete;
    TFileReplacement& operator=(const TFileReplacement&) = delete;
    ~TFileReplacement() { Abandon(); }

    // Creates an empty temporary file in the folder of `target`.
    bool Begin(const QByteArray& target);
    // Appends bytes to the temporary file; false unless all were written.
    bool Write(const char* bytes, qint64 size);
    // Puts the temporary file in place of the existing target, with the
    // target's permission bits.
    bool CommitReplacing(mode_t permissionBits);
    // Puts the temporary file in place as a new file, only while no entry of
    // the target's name exists.
    bool CommitCreating();
    // Removes the temporary file, if any.
    void Abandon();

private:
    bool FlushToDisk();
    bool MoveInPlace(bool replace);

    QByteArray Target;
    QByteArray TempPath;
    TFileDescriptor Temp;
};

// Creates an empty file where no entry of that name exists; false otherwise.
bool CreateNewEmptyFile(const QByteArray& path);
