#include "sys/NativePath.h"

// Windows names are UTF-16 and every call here takes them so: the bytes only
// carry the text between the layers, as UTF-8, which holds any name but one
// with a lone surrogate.

QString FromNativePath(const QByteArray& bytes) {
    return QString::fromUtf8(bytes);
}

QByteArray ToNativePath(const QString& path) {
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (path[at].isHighSurrogate() && at + 1 < path.size() && path[at + 1].isLowSurrogate())
            ++at;
        else if (path[at].isSurrogate() || path[at].isNull())
            return QByteArray();
    }
    return path.toUtf8();
}
