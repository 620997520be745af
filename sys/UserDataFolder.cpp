#include "sys/UserDataFolder.h"

#include "sys/NativePath.h"

#include <QByteArray>

#include <pwd.h>
#include <unistd.h>
#include <optional>

namespace {

// The value as a path without trailing separators; none unless it is an
// absolute one.
std::optional<QString> AbsolutePath(const QByteArray& value) {
    if (!value.startsWith('/'))
        return std::nullopt;
    QString path = FromNativePath(value);
    while (path.endsWith(u'/'))
        path.chop(1);
    return path;
}

// The home folder as the password database has it for the user the process
// runs as.
QByteArray RegisteredHome() {
    const passwd* user = getpwuid(geteuid());
    return user && user->pw_dir ? QByteArray(user->pw_dir) : QByteArray();
}

}  // namespace

std::vector<QString> UserDataFolders() {
    std::vector<QString> folders;
    if (const std::optional<QString> data = AbsolutePath(qgetenv("XDG_DATA_HOME")))
        folders.push_back(*data);
    std::optional<QString> home = AbsolutePath(qgetenv("HOME"));
    if (!home)
        home = AbsolutePath(RegisteredHome());
    if (home)
        folders.push_back(*home + QStringLiteral("/.local/share"));
    return folders;
}
