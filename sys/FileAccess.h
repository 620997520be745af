#pragma once
// What this process may do with an entry of the file system, as the system
// decides it for the user the process runs as.
#include <QString>
#include <optional>

// Whether an entry of that name exists (a symbolic link counts, even one that leads nowhere).
bool EntryExists(const QString& path);

// The full path of the regular file that the symbolic link `path` leads to,
// where the link may be followed: the link and the folder that holds it
// belong to the user the process runs as, so that nobody else can have
// planted it. None for a dangling link, one that leads to anything but a
// regular file, one someone else owns or put in a folder someone else owns,
// and for any entry that is not a symbolic link. Windows: always none, no
// link or junction is followed there (a file that OneDrive keeps in sync is
// no link: its reparse point stands for its own data, and it is used as the
// regular file it is).
std::optional<QString> FollowedLink(const QString& path);

// Whether `path` names a regular file that may be opened for writing, itself
// or through a link that FollowedLink follows; false for anything else.
bool MayWriteFile(const QString& path);

// Whether entries may be created, replaced and removed in the folder; false where it is missing.
bool MayWriteInFolder(const QString& folder);

// Creates the folder and every missing folder above it, each readable by its
// owner only; true when a folder of that path exists afterwards.
bool MakeFolders(const QString& folder);
