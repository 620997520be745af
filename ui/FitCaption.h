#pragma once
#include <QLabel>

// Sizes the label to its caption, first narrowing its font just enough for
// the caption to fit `width`: the font standing in for the designed one may
// run wider than the designed layout leaves room for.
void FitCaption(QLabel* label, int width);
