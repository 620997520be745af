#include "sys/LockedFile.h"

#include "sys/Pieces.h"
#include "sys/WindowsFiles.h"

#include <algorithm>

namespace {

constexpr qint64 LargestPiece = qint64(1) << 30;  // ReadFile counts in 32 bits

qint64 SizeOf(const BY_HANDLE_FILE_INFORMATION& information) {
    return qint64(information.nFileSizeHigh) << 32 | information.nFileSizeLow;
}

bool SetSize(HANDLE file, qint64 size) {
    LARGE_INTEGER end;
    end.QuadPart = size;
    return SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

}  // namespace

TFileOutcome TLockedFile::Open(const QByteArray& path, TLockMode mode) {
    Close();
    // Readers share the file with readers; a writer shares it with nobody.
    const bool shared = mode == TLockMode::Shared;
    TFileHandle file(
        OpenExisting(path, shared ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE, shared ? FILE_SHARE_READ : 0));
    if (!file.IsOpen())
        return IsHeldError(GetLastError()) ? TFileOutcome::Held : TFileOutcome::Refused;
    BY_HANDLE_FILE_INFORMATION information;
    if (GetFileType(file.Get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.Get(), &information) ||
        (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
        return TFileOutcome::Refused;
    OpenedSize = SizeOf(information);
    File = std::move(file);
    return TFileOutcome::Done;
}

qint64 TLockedFile::ReadPiece(char* buffer, qint64 size) {
    return ReadInPieces(buffer, size, [this](char* piece, qint64 length) {
        DWORD got = 0;
        return ReadFile(File.Get(), piece, DWORD(std::min(length, LargestPiece)), &got, nullptr) ? qint64(got)
                                                                                                 : qint64(-1);
    });
}

bool TLockedFile::Rewind() {
    return SetFilePointerEx(File.Get(), LARGE_INTEGER{}, nullptr, FILE_BEGIN) != 0;
}

bool TLockedFile::ReplaceTail(qint64 kept, const QByteArray& bytes) {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(File.Get(), &size))
        return false;
    // Setting the end allocates the space, or fails on a full disk with the
    // file at its old size.
    const qint64 newSize = kept + bytes.size();
    if (newSize > size.QuadPart && !SetSize(File.Get(), newSize)) {
        SetSize(File.Get(), size.QuadPart);
        return false;
    }
    if (!File.WriteAllAt(kept, bytes.constData(), bytes.size()))
        return false;
    if (newSize < size.QuadPart && !SetSize(File.Get(), newSize))
        return false;
    return FlushFileBuffers(File.Get()) != 0;
}
