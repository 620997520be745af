#include "storage/PlayerFolder.h"

#include "storage/HistoryLog.h"
#include "storage/SettingsFile.h"
#include "sys/FileAccess.h"
#include "util/Text.h"

bool PlayerFilesWritableIn(const QString& folder) {
    if (!MayWriteInFolder(folder.isEmpty() ? QStringLiteral("/") : folder))
        return false;
    for (const QString& name : {SettingsFile::FileName, HistoryLog::FileName}) {
        const QString path = PathInFolder(folder, name);
        if (EntryExists(path) && !MayWriteFile(path))
            return false;
    }
    return true;
}

std::optional<QString> PlayerFolder(const std::optional<QString>& besideExecutable,
                                    const std::optional<QString>& dataFolder) {
    if (besideExecutable && PlayerFilesWritableIn(*besideExecutable))
        return besideExecutable;
    // A folder that cannot be made leaves the files unwritten, as any failed write does.
    if (dataFolder)
        MakeFolders(*dataFolder);
    return dataFolder;
}
