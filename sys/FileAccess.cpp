#include "sys/FileAccess.h"

#include "sys/NativePath.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

bool EntryExists(const QString& path) {
    struct stat status;
    return lstat(ToNativePath(path).constData(), &status) == 0;
}

bool MayWriteFile(const QString& path) {
    return access(ToNativePath(path).constData(), W_OK) == 0;
}

bool MayWriteInFolder(const QString& folder) {
    const QByteArray path = ToNativePath(folder);
    struct stat status;
    return stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           access(path.constData(), W_OK | X_OK) == 0;
}

bool MakeFolders(const QString& folder) {
    const QByteArray path = ToNativePath(folder);
    if (path.isEmpty())
        return false;
    // Each folder from the top down; one that exists already is passed over.
    for (qsizetype end = path.indexOf('/', 1); end != -1; end = path.indexOf('/', end + 1)) {
        if (mkdir(path.left(end).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat status;
    return stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}
