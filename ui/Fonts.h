#pragma once
// "MS Sans Serif" is asked for by name; where it is not installed a Cyrillic
// sans font stands in, sized in pixels so the designed metrics hold (a line of
// 8-point text is 13 px high).
#include <QFont>

// Registers the stand-in font for "MS Sans Serif"; called once at start-up.
void InstallFontFallback();

// Points at 96 dots per inch, rounded: 8 -> 11, 14 -> 19, 18 -> 24, 40 -> 53.
int PointsToPixels(int points);

// The font with the given character height in pixels.
QFont SansSerifFont(int pixelHeight, bool bold = false);

// The font narrowed, where the stand-in runs wider than the designed font,
// until the text fits the designed width; the character height stays.
QFont NarrowedToFit(QFont font, const QString& text, int width);
