#include "util/DataFolder.h"

#include "sys/UserDataFolder.h"
#include "util/Text.h"

std::optional<QString> GameDataFolder() {
    const std::optional<QString> data = UserDataFolder();
    if (!data)
        return std::nullopt;
    return PathInFolder(data, QStringLiteral("kvadrola"));
}
