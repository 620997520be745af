/*
 * Paints a control in one colour by the route its kind allows: straight through a label's canvas,
 * in a copy of the picture a label shows, or as the palette background. FillControl picks the
 * route, and ClearControl goes through the same choice.
 */
#include "ui/FillControl.h"

#include "ui/CanvasLabel.h"

#include <QLabel>
#include <QPixmap>

namespace {

// The rectangle over the whole control, pen and brush in the one colour.
void FillCanvas(TCanvas& canvas, const QSize& size, const QColor& colour) {
    canvas.PenColor = colour;
    canvas.BrushColor = canvas.PenColor;
    canvas.Rectangle(0, 0, size.width(), size.height());
}

void FillPicture(QLabel* image, const QColor& colour) {
    QImage picture = image->pixmap().toImage();
    TCanvas canvas(picture);
    FillCanvas(canvas, image->size(), colour);
    // The canvas painted a copy, so the label shows the colour only once it gets the new pixmap.
    image->setPixmap(QPixmap::fromImage(picture));
}

void FillBackground(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(control->backgroundRole(), colour);
    control->setPalette(palette);
    // Without this a child widget would not paint its palette's background colour.
    control->setAutoFillBackground(true);
}

}  // namespace

void FillControl(QWidget* control, const QColor& colour) {
    if (auto* field = qobject_cast<TCanvasLabel*>(control)) {
        FillCanvas(field->Canvas(), field->size(), colour);
        return;
    }
    auto* label = qobject_cast<QLabel*>(control);
    if (label && !label->pixmap().isNull())
        FillPicture(label, colour);
    else if (label || control->isWindow())
        FillBackground(control, colour);
}

void ClearControl(QWidget* control) {
    FillControl(control, Qt::white);
}
