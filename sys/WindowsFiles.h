#pragma once
// What the Windows forms of the system's files share: names in UTF-16, open
// handles and the errors that mean "held by someone else".
#include <windows.h>
#include <QByteArray>
#include <string>

// A native path (sys/NativePath.h) as the wide-character calls take it; empty,
// which every call refuses, for an empty path.
std::wstring WidePath(const QByteArray& path);

// The most that one ReadFile or WriteFile moves: they count in 32 bits.
inline constexpr qint64 LargestPiece = qint64(1) << 30;

// CreateFileW on a native path: the file opened or created as `disposition`
// says, for `access`, shared with other openers as `sharing` says. Null when
// that failed (the reason in GetLastError).
HANDLE OpenFile(const QByteArray& path, DWORD access, DWORD sharing, DWORD disposition, DWORD flags);

// An existing file opened for `access` (0 for its attributes only). A
// reparse point that names another entry (a symbolic link, a junction, a
// mount point) is opened itself, not followed; one that stands for the
// file's own data (a file that OneDrive or another cloud keeps in sync, a
// deduplicated or compressed file) is opened as the file it is.
HANDLE OpenExisting(const QByteArray& path, DWORD access, DWORD sharing, DWORD flags = 0);

// Whether the open entry is a reparse point that names another entry.
bool NamesAnotherEntry(HANDLE entry);

// Whether the error says another process holds the file for now: it was
// opened without sharing, or a range of it is locked.
bool IsHeldError(DWORD error);
