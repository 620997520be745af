/*
 * Splits and joins paths by scanning bytes for separators, which is sound in UTF-8 because no byte
 * of a longer character equals "/" or "\". The system's rules sit in the helpers, so both
 * functions read the same everywhere.
 */
#include "sys/PathParts.h"

namespace {

#ifdef _WIN32
constexpr char Separator = '\\';
bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}
// "\" and "C:\" are roots.
bool EndsRoot(const QByteArray& path, qsizetype separator) {
    return separator == 0 || (separator == 2 && path[1] == ':');
}
#else
constexpr char Separator = '/';
bool IsSeparator(char c) {
    return c == '/';
}
bool EndsRoot(const QByteArray&, qsizetype separator) {
    return separator == 0;
}
#endif

qsizetype LastSeparator(const QByteArray& path) {
    for (qsizetype at = path.size() - 1; at >= 0; --at)
        if (IsSeparator(path[at]))
            return at;
    return -1;
}

}  // namespace

QByteArray FolderOfPath(const QByteArray& path) {
    const qsizetype separator = LastSeparator(path);
    // In "/usr/lib" the separator is at 4, giving "/usr"; in "/usr" it is at 0, giving "/".
    if (separator < 0)
        return QByteArrayLiteral(".");
    // The root keeps its separator: "/" and "C:\" name it, "" and "C:" do not.
    return path.left(EndsRoot(path, separator) ? separator + 1 : separator);
}

QByteArray InFolder(const QByteArray& folder, const QByteArray& name) {
    // A root already ends in its separator and must not get a second.
    if (!folder.isEmpty() && IsSeparator(folder.back()))
        return folder + name;
    return folder + Separator + name;
}
