#pragma once
// An open POSIX file descriptor that closes itself.
#include <QByteArray>
#include <QtGlobal>
#include <utility>

class TFileDescriptor {
public:
    TFileDescriptor() = default;
    explicit TFileDescriptor(int fd) : Fd(fd) {}
    TFileDescriptor(TFileDescriptor&& other) noexcept : Fd(std::exchange(other.Fd, -1)) {}
    TFileDescriptor& operator=(TFileDescriptor&& other) noexcept;
    ~TFileDescriptor() { Close(); }

    int Get() const { return Fd; }
    bool IsOpen() const { return Fd >= 0; }
    // False when the system reports an error on closing (a late write error).
    bool Close();

    // Writes all the bytes at the file position, or at `offset`; false
    // unless all were written.
    bool WriteAll(const char* bytes, qint64 size);
    bool WriteAllAt(qint64 offset, const char* bytes, qint64 size);

    // Whether `path` names this very file (symbolic links not followed): a
    // rename may have put another file under the name since it was opened.
    bool IsNamedBy(const QByteArray& path) const;

private:
    int Fd = -1;
};
