#pragma once
// What the window system shows of one of the game's pictures, against the
// file made for the screen's factor: the 1x PNG at factor 1, its "@2x"
// version at factor 2. Other factors have no file of their own to compare with.
#include <QString>

class QWidget;

// `picture` is the widget that shows the picture, in a shown window; `path`
// names the 1x PNG.
void ExpectPictureShownOneToOne(const QWidget* picture, const QString& path);
