/*
 * Appends the game's folder name to each user data folder, keeping their order and creating
 * nothing.
 */
#include "util/DataFolder.h"

#include "sys/UserDataFolder.h"
#include "util/Text.h"

std::vector<QString> GameDataFolders() {
    std::vector<QString> folders;
    for (const QString& data : UserDataFolders())
        folders.push_back(PathInFolder(data, QStringLiteral("kvadrola")));
    return folders;
}
