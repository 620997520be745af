/*
 * Opens files by native path and tells reparse points that name another entry from those that hold
 * a file's own data. OpenFile is the one way to CreateFileW; OpenExisting calls it twice, first to
 * inspect the entry and then to open it for use. Failures come back as null with the reason in
 * GetLastError.
 */
#include "sys/WindowsFiles.h"

#include "sys/FileHandle.h"

#include <QString>
#include <optional>

std::wstring WidePath(const QByteArray& path) {
    return QString::fromUtf8(path).toStdWString();
}

HANDLE OpenFile(const QByteArray& path, DWORD access, DWORD sharing, DWORD disposition, DWORD flags) {
    const std::wstring name = WidePath(path);
    if (name.empty()) {
        SetLastError(ERROR_INVALID_NAME);
        return nullptr;
    }
    const HANDLE file = CreateFileW(name.c_str(), access, sharing, nullptr, disposition, flags, nullptr);
    // CreateFileW marks failure with INVALID_HANDLE_VALUE, which is not null and would pass a
    // plain `if (file)`.
    return file == INVALID_HANDLE_VALUE ? nullptr : file;
}

namespace {

std::optional<FILE_ATTRIBUTE_TAG_INFO> AttributesAndTag(HANDLE entry) {
    FILE_ATTRIBUTE_TAG_INFO information;
    if (!GetFileInformationByHandleEx(entry, FileAttributeTagInfo, &information, sizeof information))
        return std::nullopt;
    return information;
}

// Volume serial number and file index together identify a file. If either handle cannot be
// queried, the answer is "not the same".
bool SameFile(HANDLE one, HANDLE other) {
    BY_HANDLE_FILE_INFORMATION first;
    BY_HANDLE_FILE_INFORMATION second;
    return GetFileInformationByHandle(one, &first) && GetFileInformationByHandle(other, &second) &&
           first.dwVolumeSerialNumber == second.dwVolumeSerialNumber && first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}

}  // namespace

// An entry whose attributes cannot be read counts as naming another, so callers err on the side of
// not following it.
bool NamesAnotherEntry(HANDLE entry) {
    const std::optional<FILE_ATTRIBUTE_TAG_INFO> information = AttributesAndTag(entry);
    return !information || ((information->FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
                            IsReparseTagNameSurrogate(information->ReparseTag));
}

HANDLE OpenExisting(const QByteArray& path, DWORD access, DWORD sharing, DWORD flags) {
    // A look at the entry itself first, with no access that another opener's
    // sharing could refuse, and kept open until the file is: a link put in
    // its place meanwhile opens another file, which is then refused.
    const FileHandle entry(OpenFile(path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT));
    // If the first look failed, `ownData` is false and the second open goes ahead without
    // following; its own error is then what the caller sees.
    const std::optional<FILE_ATTRIBUTE_TAG_INFO> information =
        entry.isOpen() ? AttributesAndTag(entry.get()) : std::nullopt;
    const bool ownData = information && (information->FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
                         !IsReparseTagNameSurrogate(information->ReparseTag);
    // Only a reparse point with the file's own data is opened without the flag, so that its driver
    // supplies the contents.
    const HANDLE file =
        OpenFile(path, access, sharing, OPEN_EXISTING, flags | (ownData ? 0 : FILE_FLAG_OPEN_REPARSE_POINT));
    if (file && ownData && !SameFile(entry.get(), file)) {
        CloseHandle(file);
        // Set after CloseHandle, which could replace the error code.
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    return file;
}

bool IsHeldError(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}
