#include "sys/FileDescriptor.h"

#include <unistd.h>

TFileDescriptor& TFileDescriptor::operator=(TFileDescriptor&& other) noexcept {
    if (this != &other) {
        Close();
        Fd = std::exchange(other.Fd, -1);
    }
    return *this;
}

bool TFileDescriptor::Close() {
    if (Fd < 0)
        return true;
    return ::close(std::exchange(Fd, -1)) == 0;
}
