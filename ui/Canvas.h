#pragma once
// Drawing on a picture with the rules the forms were designed for: a
// rectangle paints its outermost ring of pixels in the pen colour and the
// rest in the brush colour, the right and bottom edges excluded; a text
// stands on a box of the brush colour as wide as the text and as high as the
// font's cell. Whatever falls beyond the picture is cut off.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QtGlobal>
#include <functional>

class TCanvas {
public:
    explicit TCanvas(QImage& picture) : Picture(picture) {}

    QColor PenColor = Qt::black;
    QColor BrushColor = Qt::white;
    QFont Font;
    QColor FontColor = Qt::black;

    // Runs after every drawing operation, so the control showing the picture
    // can bring the screen up to date.
    std::function<void()> OnChange;

    // The pixels X1 <= x < X2, Y1 <= y < Y2; nothing when either side is
    // empty. Coordinates are 64-bit because sizes from a hand-edited settings
    // file may put them far beyond the picture.
    void Rectangle(qint64 x1, qint64 y1, qint64 x2, qint64 y2);

    // The text with the top-left corner of its cell at (x, y).
    void TextOut(int x, int y, const QString& text);

private:
    void Changed();

    QImage& Picture;
};
