/*
 * Asks the shell for the roaming folder; a failure gives an empty list.
 */
#include "sys/UserDataFolder.h"

#include <shlobj.h>

std::vector<QString> UserDataFolders() {
    wchar_t* path = nullptr;
    std::vector<QString> folders;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &path) == S_OK)
        folders.push_back(QString::fromWCharArray(path));
    // The caller frees this even when the call failed; null is accepted.
    CoTaskMemFree(path);
    return folders;
}
