#pragma once
// Folders: listing their entries with their kinds, and the current directory.
// Names are the raw bytes stored on disk.
#include <QByteArray>
#include <vector>

enum class TEntryKind { RegularFile, Directory, SymbolicLink, Device, Pipe, Socket, Unknown };

struct TFolderEntry {
    QByteArray Name;
    TEntryKind Kind;
};

// The entries of `folder` ("." and ".." left out), in the order the file
// system delivers them; false when the folder cannot be listed.
bool ListFolder(const QByteArray& folder, std::vector<TFolderEntry>& entries);

// Makes `folder` the process's current directory; false when that fails.
bool ChangeFolder(const QByteArray& folder);
QByteArray CurrentFolder();
