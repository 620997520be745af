#pragma once
// An open file of the system that closes itself: a file descriptor, on
// Windows a HANDLE.
#include <QByteArray>
#include <QtGlobal>
#include <utility>

#ifdef _WIN32
using TNativeFile = void*;  // a HANDLE; null for none, whatever the call that failed returned
inline constexpr TNativeFile NoNativeFile = nullptr;
#else
using TNativeFile = int;
inline constexpr TNativeFile NoNativeFile = -1;
#endif

class TFileHandle {
public:
    TFileHandle() = default;
    explicit TFileHandle(TNativeFile file) : File(file) {}
    TFileHandle(TFileHandle&& other) noexcept : File(std::exchange(other.File, NoNativeFile)) {}
    TFileHandle& operator=(TFileHandle&& other) noexcept {
        if (this != &other) {
            Close();
            File = std::exchange(other.File, NoNativeFile);
        }
        return *this;
    }
    ~TFileHandle() { Close(); }

    TNativeFile Get() const { return File; }
    bool IsOpen() const { return File != NoNativeFile; }
    // False when the system reports an error on closing (a late write error).
    bool Close();

    // Writes all the bytes at the file position, or at `offset`; false
    // unless all were written.
    bool WriteAll(const char* bytes, qint64 size) { return WriteAllAt(-1, bytes, size); }
    bool WriteAllAt(qint64 offset, const char* bytes, qint64 size);

#ifndef _WIN32
    // Whether `path` names this very file (symbolic links not followed): a
    // rename may have put another file under the name since it was opened.
    // Windows needs no such check: a file open without sharing keeps its name.
    bool IsNamedBy(const QByteArray& path) const;
#endif

private:
    TNativeFile File = NoNativeFile;
};
