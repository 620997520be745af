#include "storage/EntrySearch.h"

#include "sys/Folder.h"
#include "util/Text.h"

#include <QFile>

namespace {

// A name on disk as text; empty when the bytes are not a name this program
// could spell (invalid UTF-8, for one), so such an entry never matches.
QString NameAsText(const QByteArray& name) {
    const QString text = QFile::decodeName(name);
    return QFile::encodeName(text) == name ? text : QString();
}

}  // namespace

TEntrySearch SearchEntry(const QString& path) {
    TEntrySearch search;
    const QString fileName = FileNameOf(path);
    const QByteArray folder = QFile::encodeName(FolderOf(path) + u'/');
    const QByteArray exactName = QFile::encodeName(fileName);
    search.NewFilePath = folder + exactName;
    std::vector<TFolderEntry> entries;
    if (fileName.isEmpty() || !ChangeFolder(folder) || !ListFolder(folder, entries))
        return search;

    const QString wanted = LowerCyr(fileName);
    search.NameTaken = false;
    for (const TFolderEntry& entry : entries) {
        const QString name = NameAsText(entry.Name);
        if (name.isEmpty() || LowerCyr(name) != wanted)
            continue;
        search.NameTaken = true;
        // The entry spelled exactly as asked wins over other spellings.
        const bool better = !search.Found() || entry.Name == exactName;
        if (entry.Kind == TEntryKind::RegularFile && better)
            search.FilePath = folder + entry.Name;
    }
    return search;
}
