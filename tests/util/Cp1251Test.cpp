/*
 * Checks the conversion between QString and Windows-1251 bytes both ways, for every byte and for
 * chosen characters, and what is written for a character the code page lacks.
 */
#include "util/Cp1251.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1251, EveryByteRoundTrips) {
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += char(byte);
    const QString text = FromCp1251(bytes);
    // Each byte becomes one UTF-16 unit, and the way back can only succeed if no two bytes share a
    // character.
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(ToCp1251(text), bytes);
}

TEST(Cp1251, MapsCharactersOfTheCodePage) {
    const std::pair<QString, unsigned char> cases[] = {
        {QStringLiteral("А"), 0xC0},      {QStringLiteral("я"), 0xFF},      {QStringLiteral("Ё"), 0xA8},
        {QStringLiteral("ё"), 0xB8},      {QStringLiteral("№"), 0xB9},      {QStringLiteral("€"), 0x88},
        {QStringLiteral("—"), 0x97},      {QStringLiteral("\u00A0"), 0xA0}, {QStringLiteral("Ў"), 0xA1},
        {QStringLiteral("\u0098"), 0x98},
    };
    for (const auto& [character, byte] : cases) {
        EXPECT_EQ(ToCp1251(character), QByteArray(1, char(byte))) << character.toStdString();
        EXPECT_EQ(FromCp1251(QByteArray(1, char(byte))), character) << int(byte);
    }
}

// One question mark stands for one character, not one UTF-16 unit: the emoji takes two units and
// gives a single mark. A lone surrogate also gives one, and the x after it is kept.
TEST(Cp1251, WritesAQuestionMarkForACharacterItLacks) {
    // Never the substitute byte 0x1A, which some readers take for the end of the file.
    const std::pair<QString, QByteArray> cases[] = {
        {QStringLiteral("a中b"), "a?b"},
        {QStringLiteral("😀"), "?"},
        {QStringLiteral("ÄÖ"), "??"},
        {QString(QChar(0xD800)) + u'x', "?x"},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(ToCp1251(text), bytes) << text.toStdString();
}

}  // namespace
