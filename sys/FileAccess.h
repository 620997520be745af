#pragma once
// What this process may do with an entry of the file system, as the system
// decides it for the user the process runs as.
#include <QString>

// Whether an entry of that name exists (a symbolic link counts, even one that leads nowhere).
bool EntryExists(const QString& path);

// Whether the file may be opened for writing; false where it is missing.
bool MayWriteFile(const QString& path);

// Whether entries may be created, replaced and removed in the folder; false where it is missing.
bool MayWriteInFolder(const QString& folder);

// Creates the folder and every missing folder above it, each readable by its
// owner only; true when a folder of that path exists afterwards.
bool MakeFolders(const QString& folder);
