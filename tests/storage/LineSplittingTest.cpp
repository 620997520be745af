/*
 * Pins down how SplitLines cuts a text into lines and how TextForm joins lines back into a text,
 * by comparing results with literal expectations.
 */
#include "storage/LineFiles.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitLines, EndsALineAtCrLfLoneCrOrLoneLf) {
    // An ending closes a line and opens none after it, so "\n\n" is two empty lines. In "a\r\r\n"
    // the first CR closes "a" by itself and the CR LF after it closes an empty line.
    const std::pair<QString, QStringList> cases[] = {
        {QString(), {}},
        {QStringLiteral("a"), {QStringLiteral("a")}},
        {QStringLiteral("a\r\nb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\r\nb\r\n"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\r\r\n"), {QStringLiteral("a"), QString()}},
        {QStringLiteral("\r\n"), {QString()}},
        {QStringLiteral("a\nb\n"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\rb"), {QStringLiteral("a"), QStringLiteral("b")}},
        {QStringLiteral("a\n\rb"), {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {QStringLiteral("\n\n"), {QString(), QString()}},
        {QStringLiteral("\r"), {QString()}},
        {QStringLiteral(" x \t"), {QStringLiteral(" x \t")}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(SplitLines(text), lines) << text.toStdString();
}

TEST(TextForm, EndsEveryLineWithCrLf) {
    EXPECT_EQ(TextForm({}), QString());
    // One empty line still gets its ending, which tells it from no lines.
    EXPECT_EQ(TextForm({QString()}), QStringLiteral("\r\n"));
    EXPECT_EQ(TextForm({QStringLiteral("a"), QString(), QStringLiteral("b")}), QStringLiteral("a\r\n\r\nb\r\n"));
}

}  // namespace
