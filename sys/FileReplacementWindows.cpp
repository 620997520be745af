#include "sys/FileReplacement.h"

#include "sys/LockedFile.h"
#include "sys/Process.h"
#include "sys/TemporaryNames.h"
#include "sys/WindowsFiles.h"

#include <cstring>
#include <vector>

namespace {

// A new file that nobody else may open while we hold it: that is the lock
// that tells a file being written from an abandoned one. It may be renamed
// through its handle. Null when it exists already or cannot be created (the
// reason in GetLastError).
HANDLE CreateUnshared(const QByteArray& path) {
    return OpenFile(path, GENERIC_WRITE | DELETE, 0, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
}

// Gives the open file the name `target`, over a file of that name when
// `replacing`: the rename MoveFileExW makes, but through the handle, so that
// the file stays held throughout.
bool RenameOpenFile(HANDLE file, const QByteArray& target, bool replacing) {
    const std::wstring name = WidePath(target);
    const size_t nameBytes = name.size() * sizeof(wchar_t);
    // The structure ends in the name, its first character included.
    std::vector<ULONGLONG> buffer((sizeof(FILE_RENAME_INFO) + nameBytes + sizeof(ULONGLONG) - 1) / sizeof(ULONGLONG));
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = replacing;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = DWORD(nameBytes);
    std::memcpy(rename->FileName, name.c_str(), nameBytes + sizeof(wchar_t));
    return SetFileInformationByHandle(file, FileRenameInfo, rename, DWORD(buffer.size() * sizeof(ULONGLONG)));
}

// How often a replacement is moved into place while readers hold the original
// (Windows reports that as a denied access), a pause of up to 9 ms between.
constexpr int MovesTried = 300;

// Errors by which a folder refuses new entries while its files may still be
// written.
bool FolderRefuses(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT;
}

}  // namespace

ReplacementStart FileReplacement::beginReplacing(const QByteArray& target, LockedFile& original) {
    // The new file takes the folder's inherited permissions, as any new file.
    const ReplacementStart start = begin(target, 0);
    if (start == ReplacementStart::Begun)
        replaced = &original;
    return start;
}

ReplacementStart FileReplacement::beginCreating(const QByteArray& target) {
    return begin(target, 0);
}

ReplacementStart FileReplacement::begin(const QByteArray& target, int) {
    abandon();
    for (int tried = 0; tried < TemporaryNamesTried; ++tried) {
        const QByteArray path = NextTemporaryPath(target);
        FileHandle temp(CreateUnshared(path));
        if (!temp.isOpen()) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_EXISTS)
                continue;
            return FolderRefuses(error) ? ReplacementStart::FolderReadOnly : ReplacementStart::Failed;
        }
        targetPath = target;
        tempPath = path;
        tempFile = std::move(temp);
        return ReplacementStart::Begun;
    }
    return ReplacementStart::Failed;
}

bool FileReplacement::write(const char* bytes, qint64 size) {
    return tempFile.writeAll(bytes, size);
}

bool FileReplacement::commit() {
    if (!FlushFileBuffers(tempFile.get()))
        return false;
    // An open file cannot be replaced, even by its holder: the original is
    // closed, and the writers' turn kept until the replacement is in place.
    // A reader that opens the old file in between holds it for a moment.
    if (replaced)
        replaced->file.close();
    for (int tried = 1; !RenameOpenFile(tempFile.get(), targetPath, replaced != nullptr); ++tried) {
        const DWORD error = GetLastError();
        if (tried == MovesTried || !(IsHeldError(error) || (replaced && error == ERROR_ACCESS_DENIED)))
            return false;
        SleepMilliseconds(tried % 10);
    }
    tempPath.clear();
    tempFile.close();
    return true;
}

void FileReplacement::abandon() {
    tempFile.close();
    if (!tempPath.isEmpty())
        DeleteFileW(WidePath(tempPath).c_str());
    tempPath.clear();
    replaced = nullptr;
}

bool CreateNewEmptyFile(const QByteArray& path) {
    return FileHandle(CreateUnshared(path)).isOpen();
}

void RemoveAbandonedReplacements(const QByteArray& folder) {
    ForEachTemporaryFile(folder, [](const QByteArray& path) {
        // A writer at work holds its file unshared, and this open fails; one
        // that succeeds removes the file as it closes.
        if (const HANDLE file = OpenExisting(path, DELETE, 0, FILE_FLAG_DELETE_ON_CLOSE))
            CloseHandle(file);
    });
}
