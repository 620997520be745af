#pragma once
// An open POSIX file descriptor that closes itself.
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

private:
    int Fd = -1;
};
