// The canvas on a picture of more device pixels than field pixels: edges on
// whole device pixels and every side of a frame equally wide at any factor.
#include "ui/Canvas.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace {

const QRgb Blue = qRgb(0, 0, 255);

// Start and length of each blue run along a row or a column.
std::vector<std::pair<int, int>> BlueRuns(const QImage& picture, int line, bool row) {
    std::vector<std::pair<int, int>> runs;
    const int length = row ? picture.width() : picture.height();
    int start = -1;
    for (int i = 0; i <= length; ++i) {
        const bool blue = i < length && (row ? picture.pixel(i, line) : picture.pixel(line, i)) == Blue;
        if (blue && start < 0)
            start = i;
        if (!blue && start >= 0) {
            runs.emplace_back(start, i - start);
            start = -1;
        }
    }
    return runs;
}

struct DensityCase {
    const char* name;
    qreal ratio;
};

void PrintTo(const DensityCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasDensity : public ::testing::TestWithParam<DensityCase> {};

}  // namespace

// Squares of odd and even sides at odd and even places on a 500-pixel field.
TEST_P(CanvasDensity, FrameSidesAreEquallyWideAndTheSquareStaysSquare) {
    const qreal ratio = GetParam().ratio;
    const int pixels = int(std::lround(500 * ratio));
    for (const int side : {150, 151, 47}) {
        for (const int width : {1, 2, 5}) {
            QImage picture(pixels, pixels, QImage::Format_RGB32);
            picture.fill(Qt::white);
            Canvas canvas(picture);
            canvas.deviceRatio = ratio;
            canvas.penColor = Blue;
            const int offset = (500 - side) / 2;
            canvas.frame(offset, offset, offset + side, offset + side, width);

            const int ring = int(std::lround(width * ratio));
            const int middle = int(std::lround((offset + side / 2) * ratio));
            const auto across = BlueRuns(picture, middle, true);
            const auto down = BlueRuns(picture, middle, false);
            ASSERT_EQ(across.size(), 2u) << side << "/" << width;
            EXPECT_EQ(across[0].second, ring) << side << "/" << width;
            EXPECT_EQ(across[1].second, ring) << side << "/" << width;
            EXPECT_EQ(down, across) << side << "/" << width << ": not square";
            EXPECT_EQ(across[0].first, int(std::lround(offset * ratio)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Canvas, CanvasDensity,
                         ::testing::Values(DensityCase{"factor1", 1.0}, DensityCase{"factor1_25", 1.25},
                                           DensityCase{"factor1_5", 1.5}, DensityCase{"factor2", 2.0}),
                         [](const auto& test) { return std::string(test.param.name); });
