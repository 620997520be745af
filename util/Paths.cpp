/*
 * Takes paths apart and joins them purely as text, without looking at the disk. SplitPath finds
 * the cuts that FolderOf and FileNameOf build on. The executable's folder and the game's data
 * folders come from system paths passed through these same helpers.
 */
#include "util/Paths.h"

#include "sys/Process.h"
#include "sys/UserDataFolder.h"

#include <algorithm>

namespace {

#ifdef Q_OS_WIN
constexpr char16_t PathSeparator = u'\\';
#else
constexpr char16_t PathSeparator = u'/';
#endif

qsizetype LastSeparator(const QString& path) {
#ifdef Q_OS_WIN
    return std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
#else
    return path.lastIndexOf(PathSeparator);
#endif
}

}  // namespace

PathParts SplitPath(const QString& path) {
    const qsizetype separator = LastSeparator(path);
    qsizetype dot = path.lastIndexOf(u'.');
    // A dot before the separator belongs to a folder: in "/a.b/c" the dot at 2 precedes the
    // separator at 4, so the name runs to the end, "c", and the extension is empty.
    if (dot <= separator)
        dot = path.size();
    PathParts parts;
    parts.folder = separator > 0 ? path.left(separator) : QString();
    parts.name = path.mid(separator + 1, dot - separator - 1);
    parts.extension = path.mid(dot + 1);
    return parts;
}

QString FolderOf(const QString& path) {
    return SplitPath(path).folder;
}

QString FileNameOf(const QString& path) {
    const PathParts parts = SplitPath(path);
    // One arg call fills in both parts, so a "%2" inside the name stays as it is.
    QString name = QStringLiteral("%1.%2").arg(parts.name, parts.extension);
    // Without an extension the joining dot goes, and with it the name's own trailing dots: "a.."
    // gives "a".
    while (parts.extension.isEmpty() && name.endsWith(u'.'))
        name.chop(1);
    return name;
}

QString PathInFolder(const std::optional<QString>& folder, const QString& fileName) {
    if (!folder)
        return QString();
    return *folder + PathSeparator + fileName;
}

std::optional<QString> ExeFolder() {
    const QString executable = ExecutablePath();
    if (executable.isEmpty())
        return std::nullopt;
    return FolderOf(executable);
}

std::vector<QString> GameDataFolders() {
    std::vector<QString> folders;
    for (const QString& data : UserDataFolders())
        folders.push_back(PathInFolder(data, QStringLiteral("kvadrola")));
    return folders;
}
