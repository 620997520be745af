#include "sys/WindowsFiles.h"

#include <QString>

std::wstring WidePath(const QByteArray& path) {
    return QString::fromUtf8(path).toStdWString();
}

HANDLE OpenFile(const QByteArray& path, DWORD access, DWORD sharing, DWORD disposition, DWORD flags) {
    const std::wstring name = WidePath(path);
    if (name.empty()) {
        SetLastError(ERROR_INVALID_NAME);
        return nullptr;
    }
    const HANDLE file = CreateFileW(name.c_str(), access, sharing, nullptr, disposition, flags, nullptr);
    return file == INVALID_HANDLE_VALUE ? nullptr : file;
}

HANDLE OpenExisting(const QByteArray& path, DWORD access, DWORD sharing, DWORD flags) {
    return OpenFile(path, access, sharing, OPEN_EXISTING, flags | FILE_FLAG_OPEN_REPARSE_POINT);
}

bool IsHeldError(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}
