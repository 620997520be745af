#include "sys/UserDataFolder.h"

#include <shlobj.h>

std::optional<QString> UserDataFolder() {
    wchar_t* path = nullptr;
    std::optional<QString> folder;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &path) == S_OK)
        folder = QString::fromWCharArray(path);
    CoTaskMemFree(path);
    return folder;
}
