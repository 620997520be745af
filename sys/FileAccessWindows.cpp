#include "sys/FileAccess.h"

#include "sys/FileHandle.h"
#include "sys/NativePath.h"
#include "sys/PathParts.h"
#include "sys/TemporaryNames.h"
#include "sys/WindowsFiles.h"

#include <shlobj.h>

namespace {

DWORD AttributesOf(const QByteArray& path) {
    return path.isEmpty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(WidePath(path).c_str());
}

bool IsFolder(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

bool EntryExists(const QString& path) {
    return AttributesOf(ToNativePath(path)) != INVALID_FILE_ATTRIBUTES;
}

std::optional<QString> FollowedLink(const QString&) {
    return std::nullopt;
}

bool MayWriteFile(const QString& path) {
    // The permissions are the file's access list and attributes together:
    // asking for write access without writing is the one sure test. A file
    // another process holds for now is writable all the same.
    const FileHandle file(
        OpenExisting(ToNativePath(path), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE));
    return file.isOpen() || IsHeldError(GetLastError());
}

bool MayWriteInFolder(const QString& folder) {
    // A folder's read-only attribute does not keep files out; only its access
    // list does, so a file is created, and removed again as it is closed.
    const QByteArray native = ToNativePath(folder);
    if (!IsFolder(AttributesOf(native)))
        return false;
    const QByteArray probe = NextTemporaryPath(InFolder(native, "probe"));
    return FileHandle(
               OpenFile(probe, GENERIC_WRITE, 0, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE))
        .isOpen();
}

bool MakeFolders(const QString& folder) {
    const QByteArray native = ToNativePath(folder);
    if (native.isEmpty())
        return false;
    // Every missing folder on the way down; the new ones take the access list
    // of the folder above them (under the user's profile, the user's own).
    SHCreateDirectoryExW(nullptr, WidePath(native).c_str(), nullptr);
    return IsFolder(AttributesOf(native));
}
