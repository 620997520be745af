#include "ui/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <iterator>

namespace {

// One pixel beyond each edge keeps an edge that lies outside the picture
// outside, and fits every coordinate into an int.
int Clamped(qint64 value, int extent) {
    return int(std::clamp<qint64>(value, -1, qint64(extent) + 1));
}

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

// Whether a rectangle would leave every pixel as it is: the game draws the
// same frame and texts on every tick, and an unchanged picture needs no repaint.
bool AlreadyDrawn(const QImage& picture, const QRect& outer, const QRect& inner, const QColor& pen,
                  const QColor& brush) {
    const QRect within = outer.intersected(picture.rect());
    if (within.isEmpty())
        return true;
    if (!inner.isValid())
        return Filled(picture, within, pen);
    const QRect ring[] = {
        QRect(outer.left(), outer.top(), outer.width(), 1), QRect(outer.left(), outer.bottom(), outer.width(), 1),
        QRect(outer.left(), outer.top(), 1, outer.height()), QRect(outer.right(), outer.top(), 1, outer.height())};
    return std::all_of(std::begin(ring), std::end(ring),
                       [&](const QRect& edge) {
                           const QRect part = edge.intersected(picture.rect());
                           return part.isEmpty() || Filled(picture, part, pen);
                       }) &&
           (inner.intersected(picture.rect()).isEmpty() || Filled(picture, inner.intersected(picture.rect()), brush));
}

}  // namespace

void Canvas::rectangle(qint64 x1, qint64 y1, qint64 x2, qint64 y2) {
    if (x2 <= x1 || y2 <= y1 || picture.isNull())
        return;
    const QRect outer = clampedArea(x1, y1, x2, y2);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (AlreadyDrawn(picture, outer, inner, penColor, brushColor))
        return;
    QPainter painter(&picture);
    painter.fillRect(outer, penColor);
    if (inner.isValid())
        painter.fillRect(inner, brushColor);
    painter.end();
    changed(outer);
}

QRect Canvas::filledArea(qint64 x1, qint64 y1, qint64 x2, qint64 y2) const {
    if (x2 <= x1 || y2 <= y1)
        return {};
    return clampedArea(x1, y1, x2, y2).intersected(picture.rect());
}

QRect Canvas::clampedArea(qint64 x1, qint64 y1, qint64 x2, qint64 y2) const {
    return {QPoint(Clamped(x1, picture.width()), Clamped(y1, picture.height())),
            QPoint(Clamped(x2, picture.width()) - 1, Clamped(y2, picture.height()) - 1)};
}

void Canvas::textOut(int x, int y, const QString& text) {
    if (picture.isNull())
        return;
    const QFontMetrics metrics(font);
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    // Glyphs may reach beyond their box; a pixel of margin covers antialiasing.
    const QRect glyphs = metrics.boundingRect(text).translated(x, y + metrics.ascent()).adjusted(-1, -1, 1, 1);
    const QRect area = box.united(glyphs).intersected(picture.rect());
    const QImage before = picture.copy(area);
    QPainter painter(&picture);
    painter.fillRect(box, brushColor);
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
