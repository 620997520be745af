// The drawing rules of the widget layer the game paints with.
#include "ui/Canvas.h"
#include "ui/FieldView.h"
#include "ui/Fonts.h"
#include "ui/TextLabel.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

const QRgb Blue = qRgb(0, 0, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Lime = qRgb(0, 255, 0);
const QRgb White = qRgb(255, 255, 255);

QImage WhitePicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// One character per pixel of a row: B blue, R red, W white.
std::string Row(const QImage& picture, int y) {
    std::string row;
    for (int x = 0; x < picture.width(); ++x) {
        const QRgb pixel = picture.pixel(x, y);
        row += pixel == Blue ? 'B' : pixel == Red ? 'R' : pixel == White ? 'W' : '?';
    }
    return row;
}

}  // namespace

TEST(Canvas, RectanglePaintsRingInPenAndInsideInBrushWithRightAndBottomExcluded) {
    QImage picture = WhitePicture(8, 6);
    Canvas canvas(picture);
    canvas.penColor = QColor(Blue);
    canvas.brushColor = QColor(Red);
    canvas.rectangle(1, 1, 6, 5);
    EXPECT_EQ(Row(picture, 0), "WWWWWWWW");
    EXPECT_EQ(Row(picture, 1), "WBBBBBWW");
    EXPECT_EQ(Row(picture, 2), "WBRRRBWW");
    EXPECT_EQ(Row(picture, 3), "WBRRRBWW");
    EXPECT_EQ(Row(picture, 4), "WBBBBBWW");
    EXPECT_EQ(Row(picture, 5), "WWWWWWWW");
}

TEST(Canvas, EmptyOrReversedRectangleDrawsNothingAndFarCoordinatesAreCut) {
    QImage picture = WhitePicture(4, 4);
    Canvas canvas(picture);
    canvas.penColor = QColor(Blue);
    canvas.brushColor = QColor(Red);
    canvas.rectangle(2, 0, 2, 4);
    canvas.rectangle(3, 3, 1, 1);
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(Row(picture, y), "WWWW");
    // A ring far beyond every edge leaves only the brush on the picture.
    canvas.rectangle(-5000000000LL, -3, 5000000000LL, 7);
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(Row(picture, y), "RRRR");
}

TEST(Canvas, TextStandsOnABrushBoxAsWideAsTheTextAndAsHighAsTheCell) {
    QImage picture = WhitePicture(300, 80);
    Canvas canvas(picture);
    canvas.font = SansSerifFont(24);
    canvas.fontColor = Qt::red;
    canvas.brushColor = QColor(Lime);
    const QString text = QStringLiteral("Ошибка -2 пикселов!");
    canvas.textOut(5, 10, text);
    const QFontMetrics metrics(canvas.font);
    const int right = 5 + metrics.horizontalAdvance(text) - 1;
    const int bottom = 10 + metrics.height() - 1;
    EXPECT_EQ(picture.pixel(5, 10), Lime);
    EXPECT_EQ(picture.pixel(right, 10), Lime);
    EXPECT_EQ(picture.pixel(right + 1, 10), White);
    EXPECT_EQ(picture.pixel(5, bottom), Lime);
    EXPECT_EQ(picture.pixel(5, bottom + 1), White);
    EXPECT_EQ(picture.pixel(4, 10), White);
    bool inked = false;
    for (int x = 5; x <= right && !inked; ++x)
        for (int y = 10; y <= bottom && !inked; ++y)
            inked = qRed(picture.pixel(x, y)) > 128 && qGreen(picture.pixel(x, y)) < 128;
    EXPECT_TRUE(inked) << "no glyph in the font colour";
}

TEST(FieldView, PictureFollowsTheSizeAndWipeWhitensIt) {
    FieldView label;
    label.resize(20, 10);
    EXPECT_EQ(label.picture().size(), QSize(20, 10));
    label.canvas().penColor = QColor(Blue);
    label.canvas().rectangle(0, 0, 20, 10);
    EXPECT_EQ(label.picture().pixel(0, 0), Blue);
    label.wipe();
    EXPECT_EQ(label.picture().pixel(0, 0), White);
}

TEST(FieldView, EveryMouseButtonIsReported) {
    FieldView label;
    label.resize(20, 10);
    int presses = 0;
    QObject::connect(&label, &FieldView::pressed, [&presses] { ++presses; });
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), label.mapToGlobal(QPointF(3, 3)), button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&label, &press);
    }
    EXPECT_EQ(presses, 3);
}

TEST(FieldView, WhitenPaintsTheWholePictureWhiteThroughTheCanvas) {
    FieldView field;
    field.resize(6, 4);
    field.canvas().penColor = QColor(Red);
    field.canvas().brushColor = QColor(Red);
    field.canvas().rectangle(0, 0, 6, 4);
    EXPECT_EQ(Row(field.picture(), 3), "RRRRRR");
    field.whiten();
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(Row(field.picture(), y), "WWWWWW");
}

TEST(TextLabel, BreaksLinesAtCarriageReturnAndSizesItselfToTheLongestLine) {
    TextLabel label;
    label.setFont(SansSerifFont(19));
    label.setCaption(QStringLiteral("Вася!\rЗапомните размер квадрата!"));
    EXPECT_EQ(label.caption(), QStringLiteral("Вася!\rЗапомните размер квадрата!"));
    const QFontMetrics metrics(label.font());
    EXPECT_GE(label.width(), metrics.horizontalAdvance(QStringLiteral("Запомните размер квадрата!")));
    EXPECT_GE(label.height(), 2 * metrics.height());
    EXPECT_LT(label.height(), 3 * metrics.height());
    const int twoLines = label.width();
    label.setCaption(QStringLiteral("Вася!"));
    EXPECT_LT(label.width(), twoLines);
    EXPECT_LT(label.height(), 2 * metrics.height());
}
