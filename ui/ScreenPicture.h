#pragma once
// The game's pictures, drawn at 1x and shipped at 2x beside it ("name@2x.png",
// Qt's naming rule, which gives the loaded picture its ratio), made for the
// screen a window is shown on: the 1x picture on ordinary screens, the 2x one
// on denser screens, brought to the device's exact size at other factors (1.5),
// so that a label shows it sharp and one to one.
#include <QPixmap>
#include <QString>

class QWidget;

// `path` names the 1x PNG, as ":/help/help.png".
QPixmap ScreenPicture(const QString& path, const QWidget* window);

// A PNG read by Qt's own reader alone: asked for a format, Qt would otherwise
// load every image format plugin there is to ask each whether it reads it,
// which made the splash late. A null picture when the file cannot be read.
QPixmap PngPixmap(const QString& path);
