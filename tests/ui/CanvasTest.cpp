// The drawing rules of the widget layer the game paints with.
#include "ui/Canvas.h"
#include "ui/FieldView.h"
#include "ui/TextLabel.h"
#include "ui/Texts.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <functional>
#include <optional>

namespace {

// Opaque colours, as QImage::pixel returns them for an RGB32 picture, so that the two compare
// directly.
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Lime = qRgb(0, 255, 0);
const QRgb White = qRgb(255, 255, 255);

// The fill is needed: a new QImage holds uninitialised pixels.
QImage WhitePicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

// One character per pixel of a row: B blue, R red, W white.
std::string Row(const QImage& picture, int y) {
    std::string row;
    for (int x = 0; x < picture.width(); ++x) {
        // Any other colour, a blended edge pixel among them, becomes '?' and so fails the
        // comparison with the expected row.
        const QRgb pixel = picture.pixel(x, y);
        row += pixel == Blue ? 'B' : pixel == Red ? 'R' : pixel == White ? 'W' : '?';
    }
    return row;
}

// Gathers the regions the widget paints.
class PaintedRegions : public QObject {
public:
    // The region belongs to the caller and must outlive this object. Qt drops the event filter
    // when the object is destroyed, so it may go before the widget does.
    PaintedRegions(QWidget* widget, QRegion& into) : painted(into) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        // The base class returns false, which lets the event go on to the widget, so watching does
        // not stop it from painting.
        return QObject::eventFilter(watched, event);
    }

private:
    QRegion& painted;
};

}  // namespace

// The corners (1, 1) and (6, 5) cover x from 1 to 5 and y from 1 to 4. The one-pixel ring takes
// the outermost of these, which leaves x from 2 to 4 and y from 2 to 3 to the brush.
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
    // No width, as left equals right; the next one has its corners swapped and must not be turned
    // round.
    canvas.rectangle(2, 0, 2, 4);
    canvas.rectangle(3, 3, 1, 1);
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(Row(picture, y), "WWWW");
    // A ring far beyond every edge leaves only the brush on the picture.
    canvas.rectangle(-5000000000LL, -3, 5000000000LL, 7);
    // The ring's rows are y -3 and y 6, outside the four rows here. Its sides do not fit 32 bits,
    // so they have to be cut before they are narrowed to int, or they could wrap round into the
    // picture.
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
    // The last column of the box: a text of advance 100 would cover x from 5 to 104, and 105 must
    // still be white.
    const int right = 5 + metrics.horizontalAdvance(text) - 1;
    const int bottom = 10 + metrics.height() - 1;
    EXPECT_EQ(picture.pixel(5, 10), Lime);
    EXPECT_EQ(picture.pixel(right, 10), Lime);
    EXPECT_EQ(picture.pixel(right + 1, 10), White);
    EXPECT_EQ(picture.pixel(5, bottom), Lime);
    EXPECT_EQ(picture.pixel(5, bottom + 1), White);
    EXPECT_EQ(picture.pixel(4, 10), White);
    // Smoothed glyph edges mix the font colour with the lime box, so a pixel counts as ink when it
    // is mostly red, not only when it is pure red.
    bool inked = false;
    for (int x = 5; x <= right && !inked; ++x)
        for (int y = 10; y <= bottom && !inked; ++y)
            inked = qRed(picture.pixel(x, y)) > 128 && qGreen(picture.pixel(x, y)) < 128;
    EXPECT_TRUE(inked) << "no glyph in the font colour";
}

// Each drawing reports the pixels it changed, and a drawing that changes
// nothing reports nothing: the game draws its frame and texts on every tick.
TEST(Canvas, ReportsWhatChangedAndNothingWhenNothingDid) {
    QImage picture = WhitePicture(40, 30);
    Canvas canvas(picture);
    std::vector<QRect> reported;
    canvas.onChange = [&reported](const QRect& area) { reported.push_back(area); };
    // The brush is white like the picture, so on the first call the ring alone makes the
    // difference.
    const auto frame = [&canvas](QRgb pen) {
        canvas.penColor = QColor(pen);
        canvas.brushColor = QColor(White);
        canvas.rectangle(2, 3, 12, 10);
    };
    // The text starts at (1, 1) and so overlaps the frame drawn at (2, 3).
    const auto text = [&canvas](QRgb background) {
        canvas.brushColor = QColor(background);
        canvas.textOut(1, 1, QStringLiteral("Ура"));
    };
    // The steps share one picture and one canvas, so their order counts: "again" is silent only
    // because the step before drew the same, and the white rectangle takes its white brush from
    // the last frame.
    const struct {
        const char* name;
        std::function<void()> draw;
        bool reported;
    } steps[] = {
        {"a frame", [&] { frame(Blue); }, true},
        {"the same frame again", [&] { frame(Blue); }, false},
        {"the frame in another colour", [&] { frame(Red); }, true},
        {"white on white",
         [&] {
             canvas.penColor = QColor(White);
             canvas.rectangle(20, 20, 30, 30);
         },
         false},
        {"beyond the picture",
         [&] {
             // The frame was last drawn in red, so turning it blue accounts for the report this
             // step expects.
             frame(Blue);
             canvas.rectangle(50, 50, 60, 60);
         },
         true},
        {"a text", [&] { text(Lime); }, true},
        {"the same text again", [&] { text(Lime); }, false},
        {"the text on another background", [&] { text(Red); }, true},
    };
    for (const auto& step : steps) {
        // Emptied before each step, so that a report belongs to the step just drawn.
        reported.clear();
        step.draw();
        EXPECT_EQ(!reported.empty(), step.reported) << step.name;
    }
    canvas.penColor = QColor(Red);
    canvas.brushColor = QColor(Blue);
    reported.clear();
    // It covers x from 30 to 44 and y from 25 to 34, of which the 40 by 30 picture holds 10
    // columns and 5 rows.
    canvas.rectangle(30, 25, 45, 35);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported.front(), QRect(30, 25, 10, 5));  // cut at the picture's edges
}

TEST(FieldView, PictureFollowsTheSizeAndWipeWhitensIt) {
    FieldView label;
    // The widget is never shown, and Qt puts off the resize event of a hidden widget, so the
    // picture must have its new size without waiting for that event.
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
        // Delivered before the call returns and without taking ownership, so the event can live on
        // the stack and no event loop is needed before counting.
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
    // The last row shows that the red reached the bottom edge, so the white found below is the
    // work of whiten().
    EXPECT_EQ(Row(field.picture(), 3), "RRRRRR");
    field.whiten();
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(Row(field.picture(), y), "WWWWWW");
}

// A square on white shows the very pixels of whitening the whole field and
// filling the square, whatever was drawn before; where the field already was
// such a square around it, only the ring between them is shown again.
TEST(FieldView, SquareOnWhiteIsExactlyTheSquareOnAWhiteField) {
    struct Square {
        qint64 from, to;  // both sides, as the square is centred
        QRgb colour;
    };
    using Draw = std::function<void(FieldView&)>;
    const auto square = [](Square sq) {
        // The square is captured by value, since the drawing runs after this call has returned.
        return Draw(
            [sq](FieldView& field) { field.whiteWithSquare(sq.from, sq.from, sq.to, sq.to, QColor(sq.colour)); });
    };
    const Draw frame = [](FieldView& field) {
        field.canvas().penColor = QColor(Blue);
        field.canvas().brushColor = QColor(White);
        field.canvas().rectangle(3, 3, 17, 17);
    };
    const Draw text = [](FieldView& field) {
        field.canvas().brushColor = QColor(Lime);
        field.canvas().textOut(1, 0, QStringLiteral("Ура"));
    };
    const Draw wipe = [](FieldView& field) { field.wipe(); };
    // Squares are half-open: {1, 19} covers pixels 1 to 18, which is QRect(1, 1, 18, 18). Between
    // two squares of one colour the ring reaches out to the larger one, so shrinking from {1, 19}
    // to {2, 18} expects that rectangle, and growing from {5, 15} to {4, 16} expects QRect(4, 4,
    // 12, 12). Where both squares cover the whole field nothing is left to repaint.
    const struct {
        const char* name;
        std::vector<Draw> before;
        Square last;
        std::optional<QRect>
            shownAgain;  // the part of the field the last square repaints, where the font does not decide it
    } cases[] = {
        {"shrinking by two on white", {square({0, 20, Red}), square({1, 19, Red})}, {2, 18, Red}, QRect(1, 1, 18, 18)},
        {"after the blue frame", {frame}, {0, 20, Red}, QRect(0, 0, 20, 20)},
        {"after texts", {square({2, 18, Red}), text}, {3, 17, Red}, std::nullopt},
        {"after a wipe", {square({2, 18, Red}), wipe}, {3, 17, Red}, QRect(3, 3, 14, 14)},
        {"growing", {square({5, 15, Red})}, {4, 16, Red}, QRect(4, 4, 12, 12)},
        {"another colour", {square({1, 19, Red})}, {2, 18, Blue}, QRect(1, 1, 18, 18)},
        {"down to nothing", {square({9, 11, Red})}, {10, 10, Red}, QRect(9, 9, 2, 2)},
        {"back from nothing", {square({9, 11, Red}), square({10, 10, Red})}, {9, 11, Red}, QRect(9, 9, 2, 2)},
        {"beyond the field: nothing changes", {square({-5, 25, Red}), square({-4, 24, Red})}, {0, 20, Red}, QRect()},
        {"shrinking from beyond", {square({-1, 21, Red})}, {1, 19, Red}, QRect(0, 0, 20, 20)},
    };
    for (const auto& c : cases) {
        FieldView field;
        field.resize(20, 20);
        // A hidden widget gets no paint events, and the test counts on them.
        field.show();
        for (const Draw& step : c.before)
            step(field);
        // Paints still owed to show() and to the earlier steps must run before the filter is
        // installed, or they would be added to the region of the last square.
        QCoreApplication::processEvents();
        QRegion shown;
        PaintedRegions painted(&field, shown);
        square(c.last)(field);
        // A widget's update() only queues its paint, so the events have to run before the region
        // is read.
        QCoreApplication::processEvents();

        QImage expected = WhitePicture(20, 20);
        // A QRect made from two points includes both, hence the -1. For {10, 10} the corners
        // become 10 and 9, a rectangle without width, and the picture stays white. The temporary
        // painter ends with this statement, before the picture is compared.
        QPainter(&expected).fillRect(
            QRect(QPoint(int(c.last.from), int(c.last.from)), QPoint(int(c.last.to) - 1, int(c.last.to) - 1)),
            QColor(c.last.colour));
        EXPECT_EQ(field.picture(), expected) << c.name;
        if (c.shownAgain) {
            // Bounds are compared because a ring and its outer square share them, and an empty
            // region gives QRect().
            EXPECT_EQ(shown.boundingRect(), *c.shownAgain) << c.name;
        }
    }
}

TEST(TextLabel, BreaksLinesAtCarriageReturnAndSizesItselfToTheLongestLine) {
    TextLabel label;
    label.setFont(SansSerifFont(19));
    label.setCaption(QStringLiteral("Вася!\rЗапомните размер квадрата!"));
    EXPECT_EQ(label.caption(), QStringLiteral("Вася!\rЗапомните размер квадрата!"));
    const QFontMetrics metrics(label.font());
    EXPECT_GE(label.width(), metrics.horizontalAdvance(QStringLiteral("Запомните размер квадрата!")));
    // At least two lines and less than three: this leaves room for margins but none for a line
    // wrapped by mistake.
    EXPECT_GE(label.height(), 2 * metrics.height());
    EXPECT_LT(label.height(), 3 * metrics.height());
    // The width while both lines stand, set by the longer second one; a shorter caption must make
    // the label shrink again, not only grow.
    const int twoLines = label.width();
    label.setCaption(QStringLiteral("Вася!"));
    EXPECT_LT(label.width(), twoLines);
    EXPECT_LT(label.height(), 2 * metrics.height());
}
