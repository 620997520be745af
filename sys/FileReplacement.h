#pragma once
// New contents for a file, written beside it and put in place in one step:
// any reader sees either the old or the whole new contents, and a failure at
// any point leaves the old file as it was and no temporary file behind.
//
// The temporary file is locked for as long as it is written: one that nobody
// holds was left by a writer that was killed, and may be removed.
#include "sys/FileHandle.h"

#include <QByteArray>

class LockedFile;

enum class ReplacementStart {
    Begun,
    FolderReadOnly,  // no file may be created beside the target
    Failed,
};

class FileReplacement {
public:
    FileReplacement() = default;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement() { abandon(); }

    // Starts new contents for `original`, the file open and locked under the
    // name `target`. The temporary file is created for us alone, then given
    // the original's owner and group (as far as the process may change them)
    // and its permission bits, all before it holds a byte. Windows cannot put
    // a file in the place of one that is open, so there the original is
    // closed just before its replacement takes its name.
    ReplacementStart beginReplacing(const QByteArray& target, LockedFile& original);
    // Starts a new file `target`, with the permission bits of any new file.
    ReplacementStart beginCreating(const QByteArray& target);
    // Appends bytes to the temporary file; false unless all were written.
    bool write(const char* bytes, qint64 size);
    // Flushes the temporary file to the disk and puts it in place: over the
    // original, or as the new file only while no entry of that name exists.
    bool commit();
    // Removes the temporary file, if any.
    void abandon();

private:
    ReplacementStart begin(const QByteArray& target, int mode);

    QByteArray targetPath;
    QByteArray tempPath;
    FileHandle tempFile;
    LockedFile* replaced = nullptr;  // null while a new file is created
};

// Creates an empty file where no entry of that name exists; false otherwise.
bool CreateNewEmptyFile(const QByteArray& path);

// Removes the temporary files in `folder` whose writers are gone (killed while
// writing); those of writers still at work stay.
void RemoveAbandonedReplacements(const QByteArray& folder);
