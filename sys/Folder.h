#pragma once
// Folders: listing their entries with their kinds, and the current directory.
// Paths and names are text that converts back to the bytes on disk exactly
// (sys/NativePath.h).
#include <QString>
#include <vector>

enum class EntryKind { RegularFile, Directory, SymbolicLink, Device, Pipe, Socket, Unknown };

struct FolderEntry {
    QString name;
    EntryKind kind;
};

// The entries of `folder` ("." and ".." left out), in the order the file
// system delivers them; false when the folder cannot be listed.
bool ListFolder(const QString& folder, std::vector<FolderEntry>& entries);

// Makes `folder` the process's current directory; false when that fails.
bool ChangeFolder(const QString& folder);