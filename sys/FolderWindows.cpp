/*
 * Lists a folder by searching it for "*" and turning the attributes of each find into a kind, and
 * sets the current directory. Paths go from text to native bytes to wide characters. A text that
 * has no native form fails before any system call.
 */
#include "sys/Folder.h"

#include "sys/NativePath.h"
#include "sys/PathParts.h"
#include "sys/WindowsFiles.h"

#include <QString>

namespace {

EntryKind KindOf(const WIN32_FIND_DATAW& found) {
    const DWORD attributes = found.dwFileAttributes;
    // Tested before the directory attribute, which a link to a folder carries too. Other reparse
    // points, such as junctions, fall through.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && found.dwReserved0 == IO_REPARSE_TAG_SYMLINK)
        return EntryKind::SymbolicLink;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return EntryKind::Directory;
    if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0)
        return EntryKind::Device;
    return EntryKind::RegularFile;
}

}  // namespace

bool ListFolder(const QString& folder, std::vector<FolderEntry>& entries) {
    const QByteArray native = ToNativePath(folder);
    // Joined with "*", an empty path would list the current drive's root.
    if (native.isEmpty())
        return false;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileExW(WidePath(InFolder(native, "*")).c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;  // a folder with no entries at all, not even "."
    entries.clear();
    do {
        const QString name = QString::fromWCharArray(found.cFileName);
        if (name != u"." && name != u"..")
            entries.push_back({name, KindOf(found)});
    } while (FindNextFileW(search, &found));
    // Read before FindClose, which may change the last error. A search that breaks off gives
    // false, with the entries found so far left in the list.
    const bool complete = GetLastError() == ERROR_NO_MORE_FILES;
    FindClose(search);
    return complete;
}

bool ChangeFolder(const QString& folder) {
    const QByteArray native = ToNativePath(folder);
    return !native.isEmpty() && SetCurrentDirectoryW(WidePath(native).c_str());
}
