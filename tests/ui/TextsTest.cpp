/*
 * Checks the pixel sizes and height of the designed fonts, and that narrowing a font to a width
 * keeps its pixel size and leaves it unchanged where the text already fits.
 */
#include "ui/Texts.h"

#include <gtest/gtest.h>
#include <QFontMetrics>

TEST(Fonts, DesignedPixelSizes) {
    EXPECT_EQ(PointsToPixels(8), 11);
    EXPECT_EQ(PointsToPixels(14), 19);
    EXPECT_EQ(PointsToPixels(18), 24);
    EXPECT_EQ(PointsToPixels(40), 53);
    EXPECT_EQ(QFontMetrics(SansSerifFont(11)).height(), 13);
}

TEST(Fonts, NarrowedToFitKeepsTheHeightAndFitsTheWidth) {
    const QFont designed = SansSerifFont(32);
    const QString text = QStringLiteral("Программа закрывается...");
    const int natural = QFontMetrics(designed).horizontalAdvance(text);
    // The first two widths need no narrowing; the last two, 90 % and 75 % of the natural width,
    // force it.
    for (const int width : {natural + 10, natural, natural * 9 / 10, natural * 3 / 4}) {
        const QFont fitted = NarrowedToFit(designed, text, width);
        EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(text), width) << "width " << width;
        EXPECT_EQ(fitted.pixelSize(), 32);
        if (width >= natural) {
            EXPECT_EQ(fitted, designed);
        }
    }
}
