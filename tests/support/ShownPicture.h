#pragma once
// What the window system shows of one of the game's pictures, against the
// file made for the screen's factor: the 1x PNG at factor 1, its "@2x"
// version at factor 2, and that version smoothly brought to the device's
// size at factors between (1.5).
#include <QString>

class QLabel;

// `picture` is the label that shows the picture, in a shown window; `path`
// names the 1x PNG.
void ExpectPictureShownOneToOne(const QLabel* picture, const QString& path);
