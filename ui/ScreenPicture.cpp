#include "ui/ScreenPicture.h"

#include <QWidget>

namespace {

QString TwiceAsDensePath(const QString& path) {
    QString dense = path;
    return dense.insert(path.lastIndexOf(u'.'), QLatin1String("@2x"));
}

}  // namespace

QPixmap ScreenPicture(const QString& path, const QWidget* window) {
    // Read as the PNGs they are: no look through every image format there is.
    const qreal ratio = window->devicePixelRatioF();
    if (ratio <= 1)
        return QPixmap(path, "PNG");
    const QPixmap dense(TwiceAsDensePath(path), "PNG");
    if (dense.isNull())
        return QPixmap(path, "PNG");
    if (ratio == dense.devicePixelRatio())
        return dense;
    QPixmap fitted =
        dense.scaled((dense.deviceIndependentSize() * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    return fitted;
}
