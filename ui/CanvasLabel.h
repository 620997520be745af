#pragma once
// A label to draw on: its canvas paints a picture as large as the label,
// which the label shows, and every mouse-button press on it is reported.
// The picture starts white, the label's own background colour.
#include "ui/Canvas.h"

#include <QImage>
#include <QWidget>
#include <functional>

class TCanvasLabel : public QWidget {
    Q_OBJECT
public:
    explicit TCanvasLabel(QWidget* parent = nullptr);

    TCanvas& Canvas();
    const QImage& Picture() const;

    // Wipes what was drawn and repaints the label at once: it shows its white
    // background again. A repaint asked for by the system only shows the
    // picture again.
    void Repaint();

    // Any button; the position and the modifier keys are not reported.
    std::function<void()> OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // A hidden label gets its resize event only when shown, but may be drawn
    // on before: the picture follows the label's size whenever it is used.
    void FitPicture() const;

    mutable QImage Image;
    TCanvas Painting{Image};
};
