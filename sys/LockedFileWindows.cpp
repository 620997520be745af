#include "sys/LockedFile.h"

#include "sys/Pieces.h"
#include "sys/WindowsFiles.h"

#include <QCryptographicHash>
#include <QString>
#include <algorithm>

namespace {

qint64 SizeOf(const BY_HANDLE_FILE_INFORMATION& information) {
    return qint64(information.nFileSizeHigh) << 32 | information.nFileSizeLow;
}

bool SetSize(HANDLE file, qint64 size) {
    LARGE_INTEGER end;
    end.QuadPart = size;
    return SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

// The writers of a file take turns on a mutex of the user's session named
// after the file's full path, in lower case as Windows compares names. Held
// when another writer has the turn.
TFileOutcome TakeWritersTurn(const QByteArray& path, TFileHandle& turn) {
    const std::wstring name = WidePath(path);
    std::wstring full(MAX_PATH, L'\0');
    DWORD length = GetFullPathNameW(name.c_str(), DWORD(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
        full.resize(length);
        length = GetFullPathNameW(name.c_str(), DWORD(full.size()), full.data(), nullptr);
    }
    if (length == 0 || length >= full.size())
        return TFileOutcome::Refused;
    const QByteArray key = QString::fromWCharArray(full.data(), length).toLower().toUtf8();
    const QString mutexName = QStringLiteral("Local\\kvadrola-writer-") +
                              QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex());
    TFileHandle mutex(CreateMutexW(nullptr, FALSE, mutexName.toStdWString().c_str()));
    if (!mutex.IsOpen())
        return TFileOutcome::Refused;
    switch (WaitForSingleObject(mutex.Get(), 0)) {
    case WAIT_OBJECT_0:
    case WAIT_ABANDONED:  // its last holder was ended while it wrote
        turn = std::move(mutex);
        return TFileOutcome::Done;
    case WAIT_TIMEOUT:
        return TFileOutcome::Held;
    default:
        return TFileOutcome::Refused;
    }
}

// Opens the regular file at `path`: readers share it with readers, a writer
// with nobody.
TFileOutcome OpenRegularFile(const QByteArray& path, TLockMode mode, TFileHandle& opened, qint64& size) {
    const bool shared = mode == TLockMode::Shared;
    TFileHandle file(
        OpenExisting(path, shared ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE, shared ? FILE_SHARE_READ : 0));
    if (!file.IsOpen())
        return IsHeldError(GetLastError()) ? TFileOutcome::Held : TFileOutcome::Refused;
    BY_HANDLE_FILE_INFORMATION information;
    if (GetFileType(file.Get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.Get(), &information) ||
        (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0)
        return TFileOutcome::Refused;
    size = SizeOf(information);
    opened = std::move(file);
    return TFileOutcome::Done;
}

}  // namespace

TFileOutcome TLockedFile::Open(const QByteArray& path, TLockMode mode) {
    Close();
    TFileOutcome outcome = mode == TLockMode::Exclusive ? TakeWritersTurn(path, WritersTurn) : TFileOutcome::Done;
    if (outcome == TFileOutcome::Done)
        outcome = OpenRegularFile(path, mode, File, OpenedSize);
    if (outcome != TFileOutcome::Done)
        Close();
    return outcome;
}

void TLockedFile::Close() {
    File.Close();
    if (WritersTurn.IsOpen())
        ReleaseMutex(WritersTurn.Get());
    WritersTurn.Close();
}

qint64 TLockedFile::ReadPiece(char* buffer, qint64 size) {
    return ReadInPieces(buffer, size, [this](char* piece, qint64 length) {
        DWORD got = 0;
        return ReadFile(File.Get(), piece, DWORD(std::min(length, LargestPiece)), &got, nullptr) ? qint64(got)
                                                                                                 : qint64(-1);
    });
}

bool TLockedFile::Seek(qint64 offset) {
    LARGE_INTEGER position;
    position.QuadPart = offset;
    return SetFilePointerEx(File.Get(), position, nullptr, FILE_BEGIN) != 0;
}

bool TLockedFile::ReplaceTail(qint64 kept, const QByteArray& bytes) {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(File.Get(), &size))
        return false;
    // Setting the end first would fill the new space with zeros that a kill
    // could leave; the bytes beyond the old end are written first instead.
    const qint64 overwritten = std::clamp(size.QuadPart - kept, qint64(0), qint64(bytes.size()));
    const qint64 newSize = kept + bytes.size();
    if (!File.WriteAllAt(kept + overwritten, bytes.constData() + overwritten, bytes.size() - overwritten)) {
        SetSize(File.Get(), size.QuadPart);
        return false;
    }
    if (!File.WriteAllAt(kept, bytes.constData(), overwritten))
        return false;
    if (newSize < size.QuadPart && !SetSize(File.Get(), newSize))
        return false;
    return FlushFileBuffers(File.Get()) != 0;
}
