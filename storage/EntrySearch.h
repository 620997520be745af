#pragma once
// The directory search behind FileExistsExact: which entry of a folder a path
// names when names are compared after LowerCyr.
#include <QByteArray>
#include <QString>

struct EntrySearch {
    // The on-disk path of the accepted entry, a regular file whose name
    // equals the wanted one after LowerCyr, or of the regular file that an
    // entry of that name links to where the link may be followed
    // (sys/FileAccess.h); empty when there is none.
    QByteArray filePath;
    // FilePath is a link's file, which may lie in any folder.
    bool linked = false;
    // The on-disk path under which a new file would be created.
    QByteArray newFilePath;
    // An entry of an equal name exists (of any kind), or the folder could not
    // be searched: nothing may be created under the name.
    bool nameTaken = true;

    bool found() const { return !filePath.isEmpty(); }
};

// Searches the folder of `path` for its file name and leaves the folder as the
// process's current directory.
EntrySearch SearchEntry(const QString& path);
