#include "util/Text.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

TEST(TrimSpaces, RemovesOnlyBlanksAtTheEnds) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("   "), QString()},
        {QStringLiteral("\tx"), QStringLiteral("\tx")},
        {QStringLiteral("  a b  "), QStringLiteral("a b")},
        {QStringLiteral("\u00A0a "), QStringLiteral("\u00A0a")},
        {QString(), QString()},
    };
    for (const auto& [text, trimmed] : cases)
        EXPECT_EQ(TrimSpaces(text), trimmed) << text.toStdString();
}

TEST(LowerCyr, LowersLatinAndCyrillicCapitalsOnly) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("ПРОГРАММА.INI"), QStringLiteral("программа.ini")},
        {QStringLiteral("ЁЛКА"), QStringLiteral("Ёлка")},
        {QStringLiteral("ЇЄІЎ"), QStringLiteral("ЇЄІЎ")},
        {QStringLiteral("АЯ@[`{"), QStringLiteral("ая@[`{")},
        {QStringLiteral("ÀÉ"), QStringLiteral("ÀÉ")},
        {QString(), QString()},
    };
    for (const auto& [text, lowered] : cases)
        EXPECT_EQ(LowerCyr(text), lowered) << text.toStdString();
}

}  // namespace
