#include "sys/UserDataFolder.h"

#include "sys/NativePath.h"

#include <QByteArray>

namespace {

// The variable's value as a path; none unless it is an absolute one.
std::optional<QString> AbsolutePathIn(const char* variable) {
    const QByteArray value = qgetenv(variable);
    if (!value.startsWith('/'))
        return std::nullopt;
    QString path = FromNativePath(value);
    while (path.endsWith(u'/'))
        path.chop(1);
    return path;
}

}  // namespace

std::optional<QString> UserDataFolder() {
    if (const std::optional<QString> data = AbsolutePathIn("XDG_DATA_HOME"))
        return data;
    if (const std::optional<QString> home = AbsolutePathIn("HOME"))
        return *home + QStringLiteral("/.local/share");
    return std::nullopt;
}
