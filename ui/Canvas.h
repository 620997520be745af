#pragma once
// Drawing on a picture with the rules the field was designed for: a
// rectangle paints its outermost ring of pixels in the pen colour and the
// rest in the brush colour, the right and bottom edges excluded; a text
// stands on a box of the brush colour as wide as the text and as high as the
// font's cell. Whatever falls beyond the picture is cut off.
//
// Coordinates are the field's pixels; the picture may hold more device
// pixels for each (a high-density screen). Every edge then lands on a whole
// device pixel, a ring of one field pixel is as many whole device pixels on
// every side, and texts are drawn at the device's resolution.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <functional>

class Canvas {
public:
    explicit Canvas(QImage& target) : picture(target) {}

    QColor penColor = Qt::black;
    QColor brushColor = Qt::white;
    QFont font;
    QColor fontColor = Qt::black;
    // Device pixels per field pixel.
    qreal deviceRatio = 1.0;

    // Runs after every drawing operation with the pixels it may have
    // changed, so the control showing the picture can bring that part of the
    // screen up to date.
    std::function<void(const QRect&)> onChange;

    // The pixels x1 <= x < x2, y1 <= y < y2; nothing when either side is
    // empty. Coordinates are 64-bit because sizes from a hand-edited settings
    // file may put them far beyond the picture.
    void rectangle(qint64 x1, qint64 y1, qint64 x2, qint64 y2);

    // A ring `width` pixels wide in the pen colour around the inside in the
    // brush colour: what `width` rectangles nested one pixel apart paint.
    void frame(qint64 x1, qint64 y1, qint64 x2, qint64 y2, qint64 width);

    // The text with the top-left corner of its cell at (x, y).
    void textOut(int x, int y, const QString& text);

    // The picture's pixels a rectangle of the pen colour alone covers.
    QRect filledArea(qint64 x1, qint64 y1, qint64 x2, qint64 y2) const;

private:
    // The picture's pixels for x1 <= x < x2, y1 <= y < y2, each side held to
    // one field pixel beyond the picture so that 64-bit sizes cannot overflow.
    QRect clampedArea(qint64 x1, qint64 y1, qint64 x2, qint64 y2) const;
    // The picture's pixels inside a frame drawn over `outer`; empty when the
    // ring fills it.
    QRect insideOf(const QRect& outer, qint64 x1, qint64 y1, qint64 x2, qint64 y2, qint64 width) const;
    // A field coordinate on the picture's whole pixels.
    int devicePixel(qint64 value, int pictureExtent) const;
    qint64 fieldExtent(int pictureExtent) const;
    void changed(const QRect& area);

    QImage& picture;
};
