#include "sys/NativePath.h"

namespace {

constexpr char16_t FirstEscape = 0xDC80;  // stands for the byte 0x80
constexpr char16_t LastEscape = 0xDCFF;   // stands for the byte 0xFF

// The length of the well-formed UTF-8 sequence at `at`, 0 when there is none
// (stray continuation bytes, overlong forms, surrogates, beyond U+10FFFF).
int SequenceLength(const unsigned char* at, const unsigned char* end) {
    const unsigned char lead = at[0];
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (end - at < length || at[1] < low || at[1] > high)
        return 0;
    for (int next = 2; next < length; ++next)
        if (at[next] < 0x80 || at[next] > 0xBF)
            return 0;
    return length;
}

}  // namespace

QString FromNativePath(const QByteArray& bytes) {
    QString path;
    path.reserve(bytes.size());
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* const end = begin + bytes.size();
    const auto* valid = begin;  // start of the valid UTF-8 not yet decoded
    const auto takeValid = [&](const unsigned char* upTo) {
        path += QString::fromUtf8(reinterpret_cast<const char*>(valid), upTo - valid);
    };
    for (const unsigned char* at = begin; at < end;) {
        const int length = SequenceLength(at, end);
        if (length > 0) {
            at += length;
            continue;
        }
        takeValid(at);
        path += QChar(char16_t(FirstEscape + (*at - 0x80)));
        valid = ++at;
    }
    takeValid(end);
    return path;
}

QByteArray ToNativePath(const QString& path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype plain = 0;  // start of the text not yet encoded
    for (qsizetype at = 0; at < path.size(); ++at) {
        // The low half of a character beyond U+FFFF may lie in the escapes'
        // range too: only a lone one stands for a byte.
        if (path[at].isHighSurrogate() && at + 1 < path.size() && path[at + 1].isLowSurrogate()) {
            ++at;
            continue;
        }
        const char16_t code = path[at].unicode();
        if (code < FirstEscape || code > LastEscape)
            continue;
        bytes += QStringView(path).mid(plain, at - plain).toUtf8();
        bytes += char(0x80 + (code - FirstEscape));
        plain = at + 1;
    }
    bytes += QStringView(path).mid(plain).toUtf8();
    // Other lone surrogates cannot be encoded, and escaped bytes that happen
    // to form valid UTF-8 read back as other text, the one that names them.
    if (bytes.contains('\0') || FromNativePath(bytes) != path)
        return QByteArray();
    return bytes;
}
