/*
 * Asks the system about entries and permissions, and creates chains of private folders.
 * MayWriteFile passes links through FollowedLink, so a link refused there counts as not writable.
 * Each answer holds for the moment of the call only, so a later open can still fail.
 */
#include "sys/FileAccess.h"

#include "sys/NativePath.h"
#include "sys/PathParts.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <memory>

bool EntryExists(const QString& path) {
    struct stat status;
    return lstat(ToNativePath(path).constData(), &status) == 0;
}

std::optional<QString> FollowedLink(const QString& path) {
    const QByteArray native = ToNativePath(path);
    struct stat link, folder, target;
    // lstat describes the link itself; stat would report the owner and type of its target.
    if (native.isEmpty() || lstat(native.constData(), &link) != 0 || !S_ISLNK(link.st_mode) || link.st_uid != geteuid())
        return std::nullopt;
    if (stat(FolderOfPath(native).constData(), &folder) != 0 || folder.st_uid != geteuid())
        return std::nullopt;
    // Given no buffer, realpath allocates the result with malloc, hence std::free. It returns null
    // for a dangling link.
    const std::unique_ptr<char, void (*)(void*)> resolved(realpath(native.constData(), nullptr), std::free);
    if (!resolved || stat(resolved.get(), &target) != 0 || !S_ISREG(target.st_mode))
        return std::nullopt;
    return FromNativePath(QByteArray(resolved.get()));
}

bool MayWriteFile(const QString& path) {
    struct stat status;
    if (lstat(ToNativePath(path).constData(), &status) != 0)
        return false;
    const std::optional<QString> file = S_ISLNK(status.st_mode)   ? FollowedLink(path)
                                        : S_ISREG(status.st_mode) ? std::optional(path)
                                                                  : std::nullopt;
    return file && access(ToNativePath(*file).constData(), W_OK) == 0;
}

bool MayWriteInFolder(const QString& folder) {
    const QByteArray path = ToNativePath(folder);
    struct stat status;
    // Adding or removing entries takes search permission on the folder as well as write
    // permission.
    return stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           access(path.constData(), W_OK | X_OK) == 0;
}

bool MakeFolders(const QString& folder) {
    const QByteArray path = ToNativePath(folder);
    if (path.isEmpty())
        return false;
    // Each folder from the top down; one that exists already is passed over.
    for (qsizetype end = path.indexOf('/', 1); end != -1; end = path.indexOf('/', end + 1)) {
        // For "/a/b/c" the loop makes "/a" and "/a/b", and the call after it makes the last
        // folder.
        if (mkdir(path.left(end).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat status;
    // EEXIST is also reported for a plain file of that name, so the type is checked last.
    return stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}
