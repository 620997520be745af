#pragma once
// Entries of the kinds a folder may hold in place of a file, for the tests of
// what the storage accepts and what it leaves alone; and folders and files
// this process may not write.
#include <QString>
#include <QStringList>

enum class MadeEntry {
    File,
    Directory,
#ifndef _WIN32
    // Windows makes symbolic links only for administrators and developers,
    // Wine not at all; and it has no named pipes in folders.
    SymbolicLink,
    DanglingLink,
    LinkToFolder,
    Pipe,
#endif
};

// Every kind of entry that is neither a plain file nor a link the game follows.
inline constexpr MadeEntry NotPlainFiles[] = {
    MadeEntry::Directory,
#ifndef _WIN32
    MadeEntry::DanglingLink,
    MadeEntry::LinkToFolder,
    MadeEntry::Pipe,
#endif
};

// Makes `name` in `folder`; a file gets `contents`, a symbolic link points to
// a file beside it, "target", that holds `contents`; a dangling link points
// to "target", which does not exist, a link to a folder to the folder
// "target".
void MakeEntry(const QString& folder, const QString& name, MadeEntry kind, const QByteArray& contents = {});

// The names in `folder`, sorted.
QStringList EntryNames(const QString& folder);

// Takes the right to create, rename and remove entries in `folder` until
// destroyed, from the helpers run unprivileged (FaultProcesses.h) and from
// this process unless it is root; its files stay as writable as they were.
// POSIX: the permission bits r-xr-xr-x. Windows: an entry of the folder's
// access list that denies this user, which Wine turns into those bits.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // False where that did not take: the change failed, or on Windows this
    // process still creates files there (Wine run as root, whom the
    // permission bits do not bind).
    bool holds() const { return held; }

private:
    QString folder;
#ifdef _WIN32
    void* oldAccess = nullptr;  // the security descriptor that was in place
#endif
    bool held = false;
};

// Makes the file one that the unprivileged helpers, and this process unless
// it is root, may read but not write: r--r--r--, on Windows the read-only
// attribute. False where that did not take, as on Windows under Wine run as
// root.
bool MakeReadOnlyFile(const QString& path);
