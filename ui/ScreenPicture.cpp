/*
 * Picks the plain or the dense picture by the window's pixel ratio, falls back to the plain one
 * where no dense one loads, and rescales the dense one when its ratio differs.
 */
#include "ui/ScreenPicture.h"

#include <QImageReader>
#include <QWidget>

namespace {

QString TwiceAsDensePath(const QString& path) {
    QString dense = path;
    return dense.insert(path.lastIndexOf(u'.'), QLatin1String("@2x"));
}

}  // namespace

QPixmap PngPixmap(const QString& path) {
    QImageReader reader(path, "PNG");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QPixmap ScreenPicture(const QString& path, const QWidget* window) {
    const qreal ratio = window->devicePixelRatioF();
    if (ratio <= 1)
        return PngPixmap(path);
    const QPixmap dense = PngPixmap(TwiceAsDensePath(path));
    if (dense.isNull())
        return PngPixmap(path);
    if (ratio == dense.devicePixelRatio())
        return dense;
    // At ratio 1.5 a dense picture of 200 x 100 pixels with ratio 2 measures 100 x 50 and is
    // scaled to 150 x 75.
    QPixmap fitted =
        dense.scaled((dense.deviceIndependentSize() * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    return fitted;
}
