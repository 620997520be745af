/*
 * Lists a folder through opendir and readdir, giving each entry a kind from what the listing tells
 * or, where it tells none, from a stat of the entry. Both ways report a symbolic link as a link,
 * not as what it points to. Changing the folder affects the whole process.
 */
#include "sys/Folder.h"

#include "sys/NativePath.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <memory>

namespace {

EntryKind KindOfMode(mode_t mode) {
    if (S_ISREG(mode))
        return EntryKind::RegularFile;
    if (S_ISDIR(mode))
        return EntryKind::Directory;
    if (S_ISLNK(mode))
        return EntryKind::SymbolicLink;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return EntryKind::Device;
    if (S_ISFIFO(mode))
        return EntryKind::Pipe;
    if (S_ISSOCK(mode))
        return EntryKind::Socket;
    return EntryKind::Unknown;
}

EntryKind KindOfEntry(DIR* folder, const dirent* entry) {
    // DTTOIF shifts the listed type into the file type bits of a mode, DT_DIR (4) becoming S_IFDIR
    // (0040000), so one mapping serves both sources.
    if (entry->d_type != DT_UNKNOWN)
        return KindOfMode(DTTOIF(entry->d_type));
    // Some file systems do not tell the kind while listing: ask the entry itself.
    struct stat status;
    if (fstatat(dirfd(folder), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return EntryKind::Unknown;
    return KindOfMode(status.st_mode);
}

}  // namespace

bool ListFolder(const QString& folder, std::vector<FolderEntry>& entries) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(ToNativePath(folder).constData()), closedir);
    if (!listing)
        return false;
    // Cleared only once the folder is open: a failed open leaves the caller's list as it was.
    entries.clear();
    while (const dirent* entry = readdir(listing.get())) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        entries.push_back({FromNativePath(name), KindOfEntry(listing.get(), entry)});
    }
    return true;
}

bool ChangeFolder(const QString& folder) {
    return chdir(ToNativePath(folder).constData()) == 0;
}
