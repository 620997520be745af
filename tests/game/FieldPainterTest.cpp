// Pixels of the squares and the texts the game paints on its 500 x 500 field.
#include "game/FieldPainter.h"
#include "ui/FieldView.h"
#include "ui/Texts.h"

#include <gtest/gtest.h>
#include <QFontMetrics>

namespace {

// qRgb sets the alpha to 255, so a pixel equals one of these only when it is opaque as well.
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Lime = qRgb(0, 255, 0);
const QRgb White = qRgb(255, 255, 255);

// The positions expected below follow from this 500 x 500 size: a centred square of side s starts
// at (500 - s) / 2.
struct Field {
    Field() { label.resize(500, 500); }
    QRgb at(int x, int y) const { return label.picture().pixel(x, y); }
    FieldView label;
};

// Runs of one colour along a line of pixels, e.g. "W0-174 B175-179 ...".
template <class PixelAt>
std::string ColourRuns(int length, PixelAt pixelAt) {
    // The loop goes one step past the last pixel, so that the final run is closed inside it too;
    // testing i < length first keeps pixelAt from being asked for that pixel. A run of one pixel
    // is written without a range, as in "B174", a colour other than blue, red or white as '?', and
    // a length of 0 gives an empty string.
    std::string runs;
    int start = 0;
    for (int i = 1; i <= length; ++i) {
        if (i < length && pixelAt(i) == pixelAt(start))
            continue;
        const QRgb colour = pixelAt(start);
        const char name = colour == Blue ? 'B' : colour == Red ? 'R' : colour == White ? 'W' : '?';
        runs += (runs.empty() ? "" : " ") + std::string(1, name) + std::to_string(start);
        if (i - 1 > start)
            runs += "-" + std::to_string(i - 1);
        start = i;
    }
    return runs;
}

std::string Runs(const QImage& picture, int y) {
    return ColourRuns(picture.width(), [&](int x) { return picture.pixel(x, y); });
}

std::string ColumnRuns(const QImage& picture, int x) {
    return ColourRuns(picture.height(), [&](int y) { return picture.pixel(x, y); });
}

// middleRow holds the runs expected along row 250 and also along column 250, since the frame is
// the same in both directions.
struct FrameCase {
    const char* name;
    qint32 squareSize;
    qint32 frameWidth;
    const char* middleRow;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.name;
}

class BlueFrameRows : public ::testing::TestWithParam<FrameCase> {};

}  // namespace

TEST_P(BlueFrameRows, MiddleRowAndColumn) {
    const FrameCase& c = GetParam();
    Field field;
    PaintFieldStep(field.label, BlueFrame{c.squareSize, c.frameWidth});
    EXPECT_EQ(Runs(field.label.picture(), 250), c.middleRow);
    EXPECT_EQ(ColumnRuns(field.label.picture(), 250), c.middleRow) << "the frame is not square";
}

// In "defaults" the square starts at (500 - 150) / 2 = 175 and ends at 324, with bands 5 wide at
// both ends. Side 151 leaves a margin of 349, so it starts at 174 and the spare pixel falls to the
// right. Side 600 starts at -50, so 10 of the left band's 60 pixels are on the field, 0 to 9.
INSTANTIATE_TEST_SUITE_P(
    Field, BlueFrameRows,
    ::testing::Values(FrameCase{"defaults", 150, 5, "W0-174 B175-179 W180-319 B320-324 W325-499"},
                      FrameCase{"oddMarginExtraPixelRightAndBottom", 151, 1, "W0-173 B174 W175-323 B324 W325-499"},
                      FrameCase{"noFrameWidth", 150, 0, "W0-499"}, FrameCase{"negativeFrameWidth", 150, -3, "W0-499"},
                      FrameCase{"negativeSquareSize", -20, 5, "W0-499"},
                      FrameCase{"bandWiderThanHalfFillsTheSquare", 10, 8, "W0-244 B245-254 W255-499"},
                      FrameCase{"largerThanFieldCutAtEdges", 600, 60, "B0-9 W10-489 B490-499"},
                      // -3 / 2 truncates to -1: the second ring starts on the left edge and ends beyond the right one.
                      FrameCase{"negativeOffsetTruncatesTowardsZero", 503, 2, "B0 W1-499"},
                      FrameCase{"hugeValuesFromAHandEditedFile", 2000000000, 2000000000, "B0-499"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RedSquare, ClearingWipesTheFieldFirst) {
    Field field;
    PaintFieldStep(field.label, BlueFrame{150, 5});
    PaintFieldStep(field.label, RedSquare{100, true});
    EXPECT_EQ(Runs(field.label.picture(), 250), "W0-199 R200-299 W300-499");
    // Row 177 runs along the blue frame's top band (175 to 179) and above the red square, so white
    // here proves the wipe.
    EXPECT_EQ(Runs(field.label.picture(), 177), "W0-499");
}

TEST(RedSquare, WithoutClearingLiesOnTopOfTheBlueFrame) {
    Field field;
    PaintFieldStep(field.label, BlueFrame{150, 5});
    PaintFieldStep(field.label, RedSquare{144, false});
    // The red square covers 178 to 321, hiding the two inner pixels of each blue band and leaving
    // three.
    EXPECT_EQ(Runs(field.label.picture(), 250), "W0-174 B175-177 R178-321 B322-324 W325-499");
}

TEST(RedSquare, OddMarginAndLargerThanTheField) {
    Field field;
    PaintFieldStep(field.label, RedSquare{11, true});
    // Side 11 leaves a margin of 489: 244 pixels on the left and 245 on the right. Side 700 then
    // starts at -100 and covers even the top row.
    EXPECT_EQ(Runs(field.label.picture(), 250), "W0-243 R244-254 W255-499");
    PaintFieldStep(field.label, RedSquare{700, false});
    EXPECT_EQ(Runs(field.label.picture(), 0), "R0-499");
}

TEST(FieldTexts, WelcomeScreenStandsWhereTheFieldSizeSays) {
    Field field;
    PaintFieldStep(field.label, WelcomeScreen{});
    // The title's lime box starts at (150, 220) and is one 40-point cell high.
    const QFontMetrics title(SansSerifFont(PointsToPixels(40)));
    EXPECT_EQ(field.at(150, 220), Lime);
    EXPECT_EQ(field.at(149, 220), White);
    EXPECT_EQ(field.at(150, 219), White);
    // The box's far edges depend on the installed font, so they are measured with the same font
    // and not written as numbers.
    EXPECT_EQ(field.at(150, 220 + title.height() - 1), Lime);
    EXPECT_EQ(field.at(150, 220 + title.height()), White);
    EXPECT_EQ(field.at(150 + title.horizontalAdvance(QStringLiteral("Квадрола")), 220), White);
    // The welcome line is blue on white from (105, 5).
    bool blue = false;
    // Smoothed letter edges blend blue with white, so a mostly blue pixel is enough; the search
    // stops at the first one.
    for (int x = 105; x < 400 && !blue; ++x)
        for (int y = 5; y < 5 + 24 && !blue; ++y)
            blue = qBlue(field.at(x, y)) > 200 && qRed(field.at(x, y)) < 100;
    EXPECT_TRUE(blue);
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(field.at(200, y), White);
}

TEST(FieldTexts, ResultTextsStandOnTheirColouredBoxes) {
    const QFontMetrics text(SansSerifFont(PointsToPixels(18)));
    Field won;
    PaintFieldStep(won.label, VictoryTexts{QStringLiteral("Вася")});
    // Rows 0 and 30 fall in two separate boxes, the greeting's and the result's, both starting at
    // x = 5.
    EXPECT_EQ(won.at(5, 0), Lime);
    EXPECT_EQ(won.at(5, 30), Lime);
    EXPECT_EQ(won.at(4, 30), White);
    const int victoryWidth = text.horizontalAdvance(QStringLiteral("Вы верно угадали размер квадрата!!!"));
    // The last column inside the box and the first one beyond it pin the width to the pixel.
    EXPECT_EQ(won.at(5 + victoryWidth - 1, 30), Lime);
    EXPECT_EQ(won.at(5 + victoryWidth, 30), White);

    Field lost;
    PaintFieldStep(lost.label, DefeatTexts{QStringLiteral("Вася"), -2});
    const int errorWidth = text.horizontalAdvance(QStringLiteral("Ошибка -2 пикселов!"));
    EXPECT_EQ(lost.at(5, 30), Red);
    EXPECT_EQ(lost.at(5 + errorWidth - 1, 30), Red);
    EXPECT_EQ(lost.at(5 + errorWidth, 30), White);
    const int greetingWidth = text.horizontalAdvance(QStringLiteral("Увы! Вася, Вы проиграли!"));
    EXPECT_EQ(lost.at(5 + greetingWidth - 1, 0), Red);
    EXPECT_EQ(lost.at(5 + greetingWidth, 0), White);
}

TEST(FieldTexts, ALongNameIsCutAtTheFieldsRightEdge) {
    Field field;
    PaintFieldStep(field.label, DefeatTexts{QString(60, QChar(u'Ж')), 130});
    // Sixty wide letters need more room than the field has, so the box must reach its last column.
    EXPECT_EQ(field.at(499, 0), Red);
}
