#include "ui/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

// One pixel beyond each edge keeps an edge that lies outside the picture
// outside, and fits every coordinate into an int.
int Clamped(qint64 value, int extent) {
    return int(std::clamp<qint64>(value, -1, qint64(extent) + 1));
}

}  // namespace

void Canvas::rectangle(qint64 x1, qint64 y1, qint64 x2, qint64 y2) {
    if (x2 <= x1 || y2 <= y1 || picture.isNull())
        return;
    const QRect outer(QPoint(Clamped(x1, picture.width()), Clamped(y1, picture.height())),
                      QPoint(Clamped(x2, picture.width()) - 1, Clamped(y2, picture.height()) - 1));
    QPainter painter(&picture);
    painter.fillRect(outer, penColor);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (inner.isValid())
        painter.fillRect(inner, brushColor);
    painter.end();
    changed(outer);
}

QRect Canvas::filledArea(qint64 x1, qint64 y1, qint64 x2, qint64 y2) const {
    if (x2 <= x1 || y2 <= y1)
        return {};
    const QRect outer(QPoint(Clamped(x1, picture.width()), Clamped(y1, picture.height())),
                      QPoint(Clamped(x2, picture.width()) - 1, Clamped(y2, picture.height()) - 1));
    return outer.intersected(picture.rect());
}

void Canvas::textOut(int x, int y, const QString& text) {
    if (picture.isNull())
        return;
    const QFontMetrics metrics(font);
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    QPainter painter(&picture);
    painter.fillRect(box, brushColor);
    painter.setFont(font);
    painter.setPen(fontColor);
    painter.drawText(x, y + metrics.ascent(), text);
    painter.end();
    // Glyphs may reach beyond their box; a pixel of margin covers antialiasing.
    const QRect glyphs = metrics.boundingRect(text).translated(x, y + metrics.ascent()).adjusted(-1, -1, 1, 1);
    changed(box.united(glyphs));
}

void Canvas::changed(const QRect& area) {
    if (onChange)
        onChange(area.intersected(picture.rect()));
}
