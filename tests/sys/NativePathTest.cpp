// Paths pass between the system's form and the program's text without loss.
// On POSIX the system's form is bytes, whatever they are: a folder named in
// Windows-1251 is found again. On Windows it is the UTF-16 text itself,
// carried as UTF-8.
#include "sys/NativePath.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

QString Escaped(std::initializer_list<unsigned char> bytes) {
    QString text;
    for (unsigned char byte : bytes)
        text += QChar(char16_t(0xDC00 + byte));
    return text;
}

TEST(NativePath, KeepsUtf8AsTextAndEveryOtherByteAsItsEscape) {
    const std::pair<QByteArray, QString> cases[] = {
        {"/home/x/a.txt", QStringLiteral("/home/x/a.txt")},
        {"/tmp/\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0", QStringLiteral("/tmp/Игра")},
        {"/tmp/\xF0\x9F\x98\x80", QStringLiteral("/tmp/😀")},
        {"\xF0\x9F\x92\x80", QStringLiteral("💀")},  // U+1F480: its low surrogate is U+DC80
        {"C:\\\xD0\x98\xD0\xB3\xD1\x80\xD0\xB0\\a.ini", QStringLiteral("C:\\Игра\\a.ini")},
        {QByteArray(), QString()},
#ifndef _WIN32
        // "Игра" in Windows-1251, as an old archive unpacks it.
        {"/tmp/\xC8\xE3\xF0\xE0", QStringLiteral("/tmp/") + Escaped({0xC8, 0xE3, 0xF0, 0xE0})},
        {"\x80", Escaped({0x80})},
        {"\xFF\xFE", Escaped({0xFF, 0xFE})},
        {"\xC0\xAF", Escaped({0xC0, 0xAF})},                      // an overlong "/"
        {"\xED\xB2\x80", Escaped({0xED, 0xB2, 0x80})},            // the surrogate U+DC80 itself
        {"\xF4\x90\x80\x80", Escaped({0xF4, 0x90, 0x80, 0x80})},  // beyond U+10FFFF
        {"a\xE2\x82", u'a' + Escaped({0xE2, 0x82})},              // a sequence cut short
        {"\xE2\x82\xAC\xE2\x82", QStringLiteral("€") + Escaped({0xE2, 0x82})},
#endif
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(FromNativePath(bytes), text) << bytes.toHex().toStdString();
        EXPECT_EQ(ToNativePath(text), bytes) << bytes.toHex().toStdString();
    }
}

#ifndef _WIN32
TEST(NativePath, EveryNameOfUpToTwoBytesComesBackUnchanged) {
    for (int first = 1; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            QByteArray bytes(1, char(first));
            if (second > 0)
                bytes += char(second);
            ASSERT_EQ(ToNativePath(FromNativePath(bytes)), bytes) << bytes.toHex().toStdString();
        }
    }
}
#endif

TEST(NativePath, EveryCharacterIsItsUtf8AndComesBackUnchanged) {
    for (char32_t code = 1; code <= 0x10FFFF; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        const QString text = QString::fromUcs4(&code, 1);
        ASSERT_EQ(ToNativePath(text), text.toUtf8()) << std::hex << quint32(code);
        ASSERT_EQ(FromNativePath(ToNativePath(text)), text) << std::hex << quint32(code);
    }
}

TEST(NativePath, NoPathForATextNoNameCanHave) {
    const QString cases[] = {
        QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"),
        QString(QChar(0xD800)),  // a high surrogate alone
        QString(QChar(0xDC41)),  // a low surrogate that escapes no byte
        Escaped({0xC3, 0xA9}),   // these bytes read back as "é"
#ifdef _WIN32
        // A Windows name is UTF-16 throughout: no byte needs an escape.
        QStringLiteral("C:\\") + Escaped({0xC8, 0xE3, 0xF0, 0xE0}),
#endif
    };
    for (const QString& text : cases)
        EXPECT_EQ(ToNativePath(text), QByteArray()) << text.toStdString();
}

}  // namespace
