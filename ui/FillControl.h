#pragma once
// Painting a whole control in one colour. A label with a canvas is painted
// through its canvas; an image (a label showing a picture) in its picture;
// a form or a text label gets the colour as its background. Any other kind
// of control is left as it is.
#include <QColor>
#include <QWidget>

void FillControl(QWidget* control, const QColor& colour);

// FillControl with white.
void ClearControl(QWidget* control);
