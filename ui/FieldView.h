#pragma once
// The playing field: a widget to draw on through its canvas, which paints a
// picture as large as the widget, in the screen's device pixels, that the
// widget shows, and which reports every mouse-button press. The picture
// starts white.
#include "ui/Canvas.h"

#include <QImage>
#include <QWidget>

class FieldView : public QWidget {
    Q_OBJECT
public:
    explicit FieldView(QWidget* parent = nullptr);

    Canvas& canvas();
    const QImage& picture() const;

    // Wipes what was drawn and repaints at once: the field shows white. A
    // repaint asked for by the system only shows the picture again.
    void wipe();
    // Paints the whole picture white; shown with the next repaint.
    void whiten();
    // The whole picture white but for a filled square of one colour: the
    // pixels x1 <= x < x2, y1 <= y < y2 as the canvas fills them. Where the
    // previous picture was such a square of the same colour around this one,
    // only the ring between the two changes and is shown again.
    void whiteWithSquare(qint64 x1, qint64 y1, qint64 x2, qint64 y2, const QColor& colour);

    // Where the pointer cannot be moved out of the way, it is hidden over the
    // field instead until it moves or showPointer() is called.
    void hidePointerUntilMoved();
    void showPointer();
    bool pointerHidden() const { return hidingPointer; }

signals:
    // Any button; the position and the modifier keys do not matter.
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A hidden field gets its resize event only when shown, but may be drawn
    // on before: the picture follows the widget's size whenever it is used.
    void fitPicture() const;
    // The widget's pixels that show the picture's pixels `pixels`.
    QRect widgetArea(const QRect& pixels) const;
    void pictureChanged(const QRect& area);
    void fillWhite(const QRegion& area);

    mutable QImage image;
    mutable Canvas painting{image};
    // Everything not white lies within `drawn` (its bounding box since the
    // picture was last all white); `square` is set while the picture is a
    // square of `squareColour` on white and nothing else. Both in the
    // picture's pixels.
    mutable QRect drawn;
    mutable QRect square;
    QColor squareColour;
    bool hidingPointer = false;
};
