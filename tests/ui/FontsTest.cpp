/*
 * Pins the pixel sizes of four point sizes, 8 giving 11, and the 11-pixel font's height.
 */
#include "ui/Fonts.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

TEST(Fonts, DesignedPixelSizes) {
    EXPECT_EQ(PointsToPixels(8), 11);
    EXPECT_EQ(PointsToPixels(14), 19);
    EXPECT_EQ(PointsToPixels(18), 24);
    EXPECT_EQ(PointsToPixels(40), 53);
    EXPECT_EQ(QFontMetrics(SansSerifFont(11)).height(), 13);
}
