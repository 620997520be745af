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

TReplacementStart TFileReplacement::BeginReplacing(const QByteArray& target, TLockedFile& original) {
    // The new file takes the folder's inherited permissions, as any new file.
    const TReplacementStart start = Begin(target, 0);
    if (start == TReplacementStart::Begun)
        Replaced = &original;
    return start;
}

TReplacementStart TFileReplacement::BeginCreating(const QByteArray& target) {
    return Begin(target, 0);
}

TReplacementStart TFileReplacement::Begin(const QByteArray& target, int) {
    Abandon();
    for (int tried = 0; tried < TemporaryNamesTried; ++tried) {
        const QByteArray path = NextTemporaryPath(target);
        TFileHandle temp(CreateUnshared(path));
        if (!temp.IsOpen()) {
            const DWORD error = GetLastError();
            if (error == ERROR_FILE_EXISTS)
                continue;
            return FolderRefuses(error) ? TReplacementStart::FolderReadOnly : TReplacementStart::Failed;
        }
        Target = target;
        TempPath = path;
        Temp = std::move(temp);
        return TReplacementStart::Begun;
    }
    return TReplacementStart::Failed;
}

bool TFileReplacement::Write(const char* bytes, qint64 size) {
    return Temp.WriteAll(bytes, size);
}

bool TFileReplacement::Commit() {
    if (!FlushFileBuffers(Temp.Get()))
        return false;
    // An open file cannot be replaced, even by its holder: the original is
    // closed, and the writers' turn kept until the replacement is in place.
    // A reader that opens the old file in between holds it for a moment.
    if (Replaced)
        Replaced->File.Close();
    for (int tried = 1; !RenameOpenFile(Temp.Get(), Target, Replaced != nullptr); ++tried) {
        const DWORD error = GetLastError();
        if (tried == MovesTried || !(IsHeldError(error) || (Replaced && error == ERROR_ACCESS_DENIED)))
            return false;
        SleepMilliseconds(tried % 10);
    }
    TempPath.clear();
    Temp.Close();
    return true;
}

void TFileReplacement::Abandon() {
    Temp.Close();
    if (!TempPath.isEmpty())
        DeleteFileW(WidePath(TempPath).c_str());
    TempPath.clear();
    Replaced = nullptr;
}

bool CreateNewEmptyFile(const QByteArray& path) {
    return TFileHandle(CreateUnshared(path)).IsOpen();
}

void RemoveAbandonedReplacements(const QByteArray& folder) {
    ForEachTemporaryFile(folder, [](const QByteArray& path) {
        // A writer at work holds its file unshared, and this open fails; one
        // that succeeds removes the file as it closes.
        if (const HANDLE file = OpenExisting(path, DELETE, 0, FILE_FLAG_DELETE_ON_CLOSE))
            CloseHandle(file);
    });
}
