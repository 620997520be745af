#pragma once
// Texts on screen: the designed font and its stand-in, captions fitted to
// their room, hints.
#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>

// "MS Sans Serif" is asked for by name (on Windows its TrueType twin,
// "Microsoft Sans Serif"); where it is not installed a Cyrillic sans font
// stands in, sized in pixels so the designed metrics hold (a line of 8-point
// text is 13 px high).
//
// Registers the stand-in fonts for the designed one (on Windows also the
// application's font); called once at start-up.
void InstallFontFallback();

// Points at 96 dots per inch, rounded: 8 -> 11, 14 -> 19, 18 -> 24, 40 -> 53.
int PointsToPixels(int points);

// The font with the given character height in pixels.
QFont SansSerifFont(int pixelHeight, bool bold = false);

// The font at the widest stretch, from 100 % down to `narrowest` %, at which
// the text fits `width`: the stand-in runs wider than the designed font. The
// character height stays; when even `narrowest` does not fit, that is used.
QFont NarrowedToFit(QFont font, const QString& text, int width, int narrowest = QFont::UltraCondensed);

// Sizes the label to its caption, first narrowing its font just enough for the
// caption to fit `width`, but not below 70 %, where the letters get too cramped
// to read (the caption then runs past its room instead).
void FitCaption(QLabel* label, int width);

// Gives the control a hint that stays up while the pointer rests on it.
void SetHint(QWidget* control, const QString& hint);
