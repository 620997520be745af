#include "util/DataFolder.h"

#include "sys/NativePath.h"
#include "util/Text.h"

namespace {

// The variable's value as a path; none unless it is an absolute one.
std::optional<QString> AbsolutePathIn(const char* variable) {
    const QByteArray value = qgetenv(variable);
    if (!value.startsWith('/'))
        return std::nullopt;
    QString path = FromNativePath(value);
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path == u"/" ? QString() : path;  // the root, as FolderOf gives it
}

}  // namespace

std::optional<QString> GameDataFolder() {
    std::optional<QString> data = AbsolutePathIn("XDG_DATA_HOME");
    if (!data) {
        const std::optional<QString> home = AbsolutePathIn("HOME");
        if (!home)
            return std::nullopt;
        data = PathInFolder(PathInFolder(home, QStringLiteral(".local")), QStringLiteral("share"));
    }
    return PathInFolder(data, QStringLiteral("kvadrola"));
}
