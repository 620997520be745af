#include "util/Text.h"

#include "util/Errors.h"

#include <algorithm>
#include <limits>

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

// What is left of a text once everything but digits and a leading minus is
// dropped; "0" when no digit remains.
QString NumberDigits(const QString& text) {
    QString kept;
    for (QChar c : text) {
        if (c.unicode() >= u'0' && c.unicode() <= u'9')
            kept += c;
        else if (c == u'-' && kept.isEmpty())
            kept += c;
    }
    if (kept.isEmpty() || kept == QStringLiteral("-"))
        return QStringLiteral("0");
    return kept;
}

}  // namespace

qint64 ParseNumber(const QString& text) {
    const QString digits = NumberDigits(text);
    const bool negative = digits.startsWith(u'-');
    // Accumulate towards the negative side, whose range is one larger, so that
    // the least 64-bit value converts too.
    qint64 value = 0;
    for (qsizetype i = negative ? 1 : 0; i < digits.size(); ++i) {
        const int digit = digits[i].unicode() - u'0';
        if (value < (std::numeric_limits<qint64>::min() + digit) / 10)
            throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(digits));
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    if (value == std::numeric_limits<qint64>::min())
        throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(digits));
    return -value;
}

QString TrimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.mid(first, end - first);
}

QString LowerCyr(const QString& text) {
    QString lowered = text;
    for (QChar& c : lowered) {
        const char16_t code = c.unicode();
        if ((code >= u'A' && code <= u'Z') || (code >= u'\u0410' && code <= u'\u042F'))
            c = QChar(char16_t(code + 32));
    }
    return lowered;
}

PathParts SplitPath(const QString& path) {
    const qsizetype separator = LastSeparator(path);
    qsizetype dot = path.lastIndexOf(u'.');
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
    QString name = QStringLiteral("%1.%2").arg(parts.name, parts.extension);
    while (parts.extension.isEmpty() && name.endsWith(u'.'))
        name.chop(1);
    return name;
}

QString PathInFolder(const std::optional<QString>& folder, const QString& fileName) {
    if (!folder)
        return QString();
    return *folder + PathSeparator + fileName;
}
