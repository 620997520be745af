/*
 * Chooses the folder for the player's files, trying the one beside the executable before the data
 * folders in their order. Both tests run over the one list of names.
 */
#include "storage/PlayerFolder.h"

#include "storage/Journal.h"
#include "storage/SettingsFile.h"
#include "sys/FileAccess.h"
#include "util/Paths.h"

#include <QStringList>

namespace {

// A function, not a table: the names are constants of other files.
QStringList FileNames() {
    return {SettingsFile::FileName, Journal::FileName};
}

}  // namespace

bool PlayerFilesWritableIn(const QString& folder) {
    if (!MayWriteInFolder(folder.isEmpty() ? QStringLiteral("/") : folder))
        return false;
    for (const QString& name : FileNames()) {
        const QString path = PathInFolder(folder, name);
        if (EntryExists(path) && !MayWriteFile(path))
            return false;
    }
    return true;
}

bool PlayerFilesKeptIn(const QString& folder) {
    for (const QString& name : FileNames())
        if (!MayWriteFile(PathInFolder(folder, name)))
            return false;
    return true;
}

std::optional<QString> PlayerFolder(const std::optional<QString>& besideExecutable,
                                    const std::vector<QString>& dataFolders, MissingFolders missing) {
    // A folder that takes no new entries still passes by the second test when both files can be
    // written; with one of them missing it fails both.
    if (besideExecutable && (PlayerFilesWritableIn(*besideExecutable) || PlayerFilesKeptIn(*besideExecutable)))
        return besideExecutable;
    // LeftAlone ends the || before MakeFolders, so no folder is made; otherwise a folder made here
    // stays even if it is then passed over.
    for (const QString& folder : dataFolders)
        if ((missing == MissingFolders::LeftAlone || MakeFolders(folder)) && PlayerFilesWritableIn(folder))
            return folder;
    return std::nullopt;
}
