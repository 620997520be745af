#include "util/Cp1251.h"

#include <algorithm>
#include <array>

namespace {

// Characters of the bytes 0x80 to 0xBF. Byte 0x98 is undefined in the code
// page; it maps to U+0098 so that a file holding it is rewritten unchanged.
constexpr std::array<char16_t, 64> UpperBlock = {
    u'\u0402', u'\u0403', u'\u201A', u'\u0453', u'\u201E', u'\u2026', u'\u2020', u'\u2021', u'\u20AC', u'\u2030',
    u'\u0409', u'\u2039', u'\u040A', u'\u040C', u'\u040B', u'\u040F', u'\u0452', u'\u2018', u'\u2019', u'\u201C',
    u'\u201D', u'\u2022', u'\u2013', u'\u2014', u'\u0098', u'\u2122', u'\u0459', u'\u203A', u'\u045A', u'\u045C',
    u'\u045B', u'\u045F', u'\u00A0', u'\u040E', u'\u045E', u'\u0408', u'\u00A4', u'\u0490', u'\u00A6', u'\u00A7',
    u'\u0401', u'\u00A9', u'\u0404', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u0407', u'\u00B0', u'\u00B1',
    u'\u0406', u'\u0456', u'\u0491', u'\u00B5', u'\u00B6', u'\u00B7', u'\u0451', u'\u2116', u'\u0454', u'\u00BB',
    u'\u0458', u'\u0405', u'\u0455', u'\u0457',
};

constexpr unsigned char FirstUpperByte = 0x80;
constexpr unsigned char FirstLetterByte = 0xC0;  // А to я follow in Unicode order
constexpr char16_t FirstLetter = u'\u0410';
constexpr char16_t LastLetter = u'\u044F';
constexpr char Unmappable = '?';

char EncodeChar(char16_t code) {
    if (code < FirstUpperByte)
        return char(code);
    if (code >= FirstLetter && code <= LastLetter)
        return char(FirstLetterByte + (code - FirstLetter));
    const auto found = std::find(UpperBlock.begin(), UpperBlock.end(), code);
    if (found == UpperBlock.end())
        return Unmappable;
    return char(FirstUpperByte + (found - UpperBlock.begin()));
}

}  // namespace

QByteArray ToCp1251(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        // A character beyond the BMP takes two UTF-16 units and is one "?".
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            ++at;
        bytes += EncodeChar(text[at].unicode());
    }
    return bytes;
}

QString FromCp1251(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (unsigned char byte : bytes) {
        if (byte < FirstUpperByte)
            *out++ = QChar(char16_t(byte));
        else if (byte >= FirstLetterByte)
            *out++ = QChar(char16_t(FirstLetter + (byte - FirstLetterByte)));
        else
            *out++ = QChar(UpperBlock[byte - FirstUpperByte]);
    }
    return text;
}

QString KeptInCp1251(const QString& text) {
    return FromCp1251(ToCp1251(text));
}
