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
FileOutcome TakeWritersTurn(const QByteArray& path, FileHandle& turn) {
    const std::wstring name = WidePath(path);
    std::wstring full(MAX_PATH, L'\0');
    DWORD length = GetFullPathNameW(name.c_str(), DWORD(full.size()), full.data(), nullptr);
    if (length >= full.size()) {
        full.resize(length);
        length = GetFullPathNameW(name.c_str(), DWORD(full.size()), full.data(), nullptr);
    }
    if (length == 0 || length >= full.size())
        return FileOutcome::Refused;
    const QByteArray key = QString::fromWCharArray(full.data(), length).toLower().toUtf8();
    const QString mutexName = QStringLiteral("Local\\kvadrola-writer-") +
                              QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex());
    FileHandle mutex(CreateMutexW(nullptr, FALSE, mutexName.toStdWString().c_str()));
    if (!mutex.isOpen())
        return FileOutcome::Refused;
    switch (WaitForSingleObject(mutex.get(), 0)) {
    case WAIT_OBJECT_0:
    case WAIT_ABANDONED:  // its last holder was ended while it wrote
        turn = std::move(mutex);
        return FileOutcome::Done;
    case WAIT_TIMEOUT:
        return FileOutcome::Held;
    default:
        return FileOutcome::Refused;
    }
}

// Opens the regular file at `path`: readers share it with readers, a writer
// with nobody.
FileOutcome OpenRegularFile(const QByteArray& path, LockMode mode, FileHandle& opened, qint64& size) {
    const bool shared = mode == LockMode::Shared;
    FileHandle file(
        OpenExisting(path, shared ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE, shared ? FILE_SHARE_READ : 0));
    if (!file.isOpen())
        return IsHeldError(GetLastError()) ? FileOutcome::Held : FileOutcome::Refused;
    BY_HANDLE_FILE_INFORMATION information;
    if (GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.get(), &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || NamesAnotherEntry(file.get()))
        return FileOutcome::Refused;
    size = SizeOf(information);
    opened = std::move(file);
    return FileOutcome::Done;
}

}  // namespace

FileOutcome LockedFile::open(const QByteArray& path, LockMode mode) {
    close();
    FileOutcome outcome = mode == LockMode::Exclusive ? TakeWritersTurn(path, writersTurn) : FileOutcome::Done;
    if (outcome == FileOutcome::Done)
        outcome = OpenRegularFile(path, mode, file, openedSize);
    if (outcome != FileOutcome::Done)
        close();
    return outcome;
}

void LockedFile::close() {
    file.close();
    if (writersTurn.isOpen())
        ReleaseMutex(writersTurn.get());
    writersTurn.close();
}

qint64 LockedFile::readPiece(char* buffer, qint64 size) {
    return ReadInPieces(buffer, size, [this](char* piece, qint64 length) {
        DWORD got = 0;
        return ReadFile(file.get(), piece, DWORD(std::min(length, LargestPiece)), &got, nullptr) ? qint64(got)
                                                                                                 : qint64(-1);
    });
}

bool LockedFile::seek(qint64 offset) {
    LARGE_INTEGER position;
    position.QuadPart = offset;
    return SetFilePointerEx(file.get(), position, nullptr, FILE_BEGIN) != 0;
}

bool LockedFile::replaceTail(qint64 kept, const QByteArray& bytes) {
    LARGE_INTEGER size;
    if (!GetFileSizeEx(file.get(), &size))
        return false;
    // Setting the end first would fill the new space with zeros that a kill
    // could leave; the bytes beyond the old end are written first instead.
    const qint64 overwritten = std::clamp(size.QuadPart - kept, qint64(0), qint64(bytes.size()));
    const qint64 newSize = kept + bytes.size();
    if (!file.writeAllAt(kept + overwritten, bytes.constData() + overwritten, bytes.size() - overwritten)) {
        SetSize(file.get(), size.QuadPart);
        return false;
    }
    if (!file.writeAllAt(kept, bytes.constData(), overwritten))
        return false;
    if (newSize < size.QuadPart && !SetSize(file.get(), newSize))
        return false;
    return FlushFileBuffers(file.get()) != 0;
}
