#include "storage/EntrySearch.h"

#include "sys/FileAccess.h"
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
        if (!better)
            continue;
        if (entry.Kind == TEntryKind::RegularFile) {
            search.FilePath = ToNativePath(folder + entry.Name);
            search.Linked = false;
        } else if (entry.Kind == TEntryKind::SymbolicLink) {
            if (const std::optional<QString> file = FollowedLink(folder + entry.Name)) {
                search.FilePath = ToNativePath(*file);
                search.Linked = true;
            }
        }
    }
    return search;
}
