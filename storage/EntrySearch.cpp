#include "storage/EntrySearch.h"

#include "sys/Folder.h"
#include "sys/NativePath.h"
#include "util/Text.h"

TEntrySearch SearchEntry(const QString& path) {
    TEntrySearch search;
    // An empty path names nothing; taking its empty folder for the root would
    // write where the game has no business.
    if (path.isEmpty())
        return search;
    const QString folder = FolderOf(path) + u'/';
    if (!ChangeFolder(folder))
        return search;
    const QString fileName = FileNameOf(path);
    std::vector<TFolderEntry> entries;
    if (fileName.isEmpty() || !ListFolder(folder, entries))
        return search;

    // A name no file can have (one holding a NUL, say) is neither found nor
    // created.
    search.NewFilePath = ToNativePath(folder + fileName);
    if (search.NewFilePath.isEmpty())
        return search;
    const QString wanted = LowerCyr(fileName);
    search.NameTaken = false;
    for (const TFolderEntry& entry : entries) {
        if (LowerCyr(entry.Name) != wanted)
            continue;
        search.NameTaken = true;
        // The entry spelled exactly as asked wins over other spellings.
        const bool better = !search.Found() || entry.Name == fileName;
        if (entry.Kind == TEntryKind::RegularFile && better)
            search.FilePath = ToNativePath(folder + entry.Name);
    }
    return search;
}
