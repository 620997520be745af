#pragma once
// The playing field: a widget to draw on through its canvas, which paints a
// picture as large as the widget that the widget shows, and which reports
// every mouse-button press. The picture starts white.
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
    // Paints the whole picture white through the canvas; shown with the next repaint.
    void whiten();

signals:
    // Any button; the position and the modifier keys do not matter.
    void pressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A hidden field gets its resize event only when shown, but may be drawn
    // on before: the picture follows the widget's size whenever it is used.
    void fitPicture() const;

    mutable QImage image;
    Canvas painting{image};
};
