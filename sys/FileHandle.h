#pragma once
// An open file of the system that closes itself: a file descriptor, on
// Windows a HANDLE.
#include <QByteArray>
#include <QtGlobal>
#include <utility>

#ifdef _WIN32
using NativeFile = void*;  // a HANDLE; null for none, whatever the call that failed returned
inline constexpr NativeFile NoNativeFile = nullptr;
#else
using NativeFile = int;
inline constexpr NativeFile NoNativeFile = -1;
#endif

class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(NativeFile opened) : file(opened) {}
    FileHandle(FileHandle&& other) noexcept : file(std::exchange(other.file, NoNativeFile)) {}
    FileHandle& operator=(FileHandle&& other) noexcept {
        if (this != &other) {
            close();
            file = std::exchange(other.file, NoNativeFile);
        }
        return *this;
    }
    ~FileHandle() { close(); }

    NativeFile get() const { return file; }
    bool isOpen() const { return file != NoNativeFile; }
    // False when the system reports an error on closing (a late write error).
    bool close();

    // Writes all the bytes at the file position, or at `offset`; false
    // unless all were written.
    bool writeAll(const char* bytes, qint64 size) { return writeAllAt(-1, bytes, size); }
    bool writeAllAt(qint64 offset, const char* bytes, qint64 size);

#ifndef _WIN32
    // Whether `path` names this very file (symbolic links not followed): a
    // rename may have put another file under the name since it was opened.
    // Windows needs no such check: a file open without sharing keeps its name.
    bool isNamedBy(const QByteArray& path) const;
#endif

private:
    NativeFile file = NoNativeFile;
};
