#include "ui/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Whether every pixel of the area already has the colour; false where the
// picture's format does not allow a quick look.
bool Filled(const QImage& picture, const QRect& area, const QColor& colour) {
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
        return false;
    const QRgb wanted = colour.rgba();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (!std::all_of(line + area.left(), line + area.right() + 1, [wanted](QRgb pixel) { return pixel == wanted; }))
            return false;
    }
    return true;
}

// Whether a frame would leave every pixel as it is: the game draws the same
// frame and texts on every tick, and an unchanged picture needs no repaint.
bool AlreadyDrawn(const QImage& picture, const QRect& outer, const QRect& inner, const QColor& pen,
                  const QColor& brush) {
    const QRect within = outer.intersected(picture.rect());
    if (within.isEmpty())
        return true;
    if (!inner.isValid())
        return Filled(picture, within, pen);
    const QRect ring[] = {QRect(QPoint(outer.left(), outer.top()), QPoint(outer.right(), inner.top() - 1)),
                          QRect(QPoint(outer.left(), inner.bottom() + 1), QPoint(outer.right(), outer.bottom())),
                          QRect(QPoint(outer.left(), outer.top()), QPoint(inner.left() - 1, outer.bottom())),
                          QRect(QPoint(inner.right() + 1, outer.top()), QPoint(outer.right(), outer.bottom()))};
    return std::all_of(std::begin(ring), std::end(ring),
                       [&](const QRect& edge) {
                           const QRect part = edge.intersected(picture.rect());
                           return part.isEmpty() || Filled(picture, part, pen);
                       }) &&
           (inner.intersected(picture.rect()).isEmpty() || Filled(picture, inner.intersected(picture.rect()), brush));
}

}  // namespace

void Canvas::rectangle(qint64 x1, qint64 y1, qint64 x2, qint64 y2) {
    frame(x1, y1, x2, y2, 1);
}

void Canvas::frame(qint64 x1, qint64 y1, qint64 x2, qint64 y2, qint64 width) {
    if (x2 <= x1 || y2 <= y1 || width < 1 || picture.isNull())
        return;
    const QRect outer = clampedArea(x1, y1, x2, y2);
    const QRect inner = insideOf(outer, x1, y1, x2, y2, width);
    if (AlreadyDrawn(picture, outer, inner, penColor, brushColor))
        return;
    QPainter painter(&picture);
    painter.fillRect(outer, penColor);
    if (inner.isValid())
        painter.fillRect(inner, brushColor);
    painter.end();
    changed(outer);
}

// One width on every side where the frame's edges lie on the picture,
// however they fell on the device's pixels; a side far beyond the picture
// shows no ring and its inside edge is placed on its own.
QRect Canvas::insideOf(const QRect& outer, qint64 x1, qint64 y1, qint64 x2, qint64 y2, qint64 width) const {
    if (width >= x2 - x1 || width >= y2 - y1)
        return {};
    // A ring wider than the picture shows as one as wide as the picture.
    const qint64 shown = std::min<qint64>(width, fieldExtent(std::max(picture.width(), picture.height())) + 2);
    const int ring = int(std::llround(double(shown) * deviceRatio));
    const auto near = [&](qint64 edge, int outerEdge, int extent) {
        return edge >= -1 ? outerEdge + ring : devicePixel(edge + width, extent);
    };
    const auto far = [&](qint64 edge, int outerEdge, int extent) {
        return edge <= fieldExtent(extent) + 1 ? outerEdge - ring : devicePixel(edge - width, extent);
    };
    return {QPoint(near(x1, outer.left(), picture.width()), near(y1, outer.top(), picture.height())),
            QPoint(far(x2, outer.right() + 1, picture.width()) - 1, far(y2, outer.bottom() + 1, picture.height()) - 1)};
}

QRect Canvas::filledArea(qint64 x1, qint64 y1, qint64 x2, qint64 y2) const {
    if (x2 <= x1 || y2 <= y1)
        return {};
    return clampedArea(x1, y1, x2, y2).intersected(picture.rect());
}

QRect Canvas::clampedArea(qint64 x1, qint64 y1, qint64 x2, qint64 y2) const {
    return {QPoint(devicePixel(x1, picture.width()), devicePixel(y1, picture.height())),
            QPoint(devicePixel(x2, picture.width()) - 1, devicePixel(y2, picture.height()) - 1)};
}

qint64 Canvas::fieldExtent(int pictureExtent) const {
    return std::llround(pictureExtent / deviceRatio);
}

// One field pixel beyond each edge keeps an edge that lies outside the
// picture outside, and fits every coordinate into an int.
int Canvas::devicePixel(qint64 value, int pictureExtent) const {
    const qint64 clamped = std::clamp<qint64>(value, -1, fieldExtent(pictureExtent) + 1);
    return int(std::llround(double(clamped) * deviceRatio));
}

void Canvas::textOut(int x, int y, const QString& text) {
    if (picture.isNull())
        return;
    const QFontMetrics metrics(font);
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    // Glyphs may reach beyond their box; a pixel of margin covers antialiasing.
    const QRect glyphs = metrics.boundingRect(text).translated(x, y + metrics.ascent()).adjusted(-1, -1, 1, 1);
    const QRectF reach = box.united(glyphs);
    const QRect area =
        QRectF(reach.topLeft() * deviceRatio, reach.size() * deviceRatio).toAlignedRect().intersected(picture.rect());
    const QImage before = picture.copy(area);
    QPainter painter(&picture);
    painter.fillRect(clampedArea(box.left(), box.top(), qint64(box.right()) + 1, qint64(box.bottom()) + 1), brushColor);
    // The glyphs at the device's resolution, not enlarged afterwards.
    painter.scale(deviceRatio, deviceRatio);
    painter.setFont(font);
    painter.setPen(fontColor);
    painter.drawText(x, y + metrics.ascent(), text);
    painter.end();
    // The same text over itself changes nothing and needs no repaint.
    if (picture.copy(area) != before)
        changed(area);
}

void Canvas::changed(const QRect& area) {
    if (onChange)
        onChange(area.intersected(picture.rect()));
}
