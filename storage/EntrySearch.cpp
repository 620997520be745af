#include "storage/EntrySearch.h"

#include "sys/FileAccess.h"
#include "sys/Folder.h"
#include "sys/NativePath.h"
#include "util/Text.h"

EntrySearch SearchEntry(const QString& path) {
    EntrySearch search;
    // An empty path names nothing; taking its empty folder for the root would
    // write where the game has no business.
    if (path.isEmpty())
        return search;
    const QString folder = FolderOf(path) + u'/';
    if (!ChangeFolder(folder))
        return search;
    const QString fileName = FileNameOf(path);
    std::vector<FolderEntry> entries;
    if (fileName.isEmpty() || !ListFolder(folder, entries))
        return search;

    // A name no file can have (one holding a NUL, say) is neither found nor
    // created.
    search.newFilePath = ToNativePath(folder + fileName);
    if (search.newFilePath.isEmpty())
        return search;
    const QString wanted = LowerCyr(fileName);
    search.nameTaken = false;
    for (const FolderEntry& entry : entries) {
        if (LowerCyr(entry.name) != wanted)
            continue;
        search.nameTaken = true;
        // The entry spelled exactly as asked wins over other spellings.
        const bool better = !search.found() || entry.name == fileName;
        if (!better)
            continue;
        if (entry.kind == EntryKind::RegularFile) {
            search.filePath = ToNativePath(folder + entry.name);
            search.linked = false;
        } else if (entry.kind == EntryKind::SymbolicLink) {
            if (const std::optional<QString> file = FollowedLink(folder + entry.name)) {
                search.filePath = ToNativePath(*file);
                search.linked = true;
            }
        }
    }
    return search;
}
