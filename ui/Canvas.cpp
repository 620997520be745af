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

void TCanvas::Rectangle(qint64 x1, qint64 y1, qint64 x2, qint64 y2) {
    if (x2 <= x1 || y2 <= y1 || Picture.isNull())
        return;
    const QRect outer(QPoint(Clamped(x1, Picture.width()), Clamped(y1, Picture.height())),
                      QPoint(Clamped(x2, Picture.width()) - 1, Clamped(y2, Picture.height()) - 1));
    QPainter painter(&Picture);
    painter.fillRect(outer, PenColor);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (inner.isValid())
        painter.fillRect(inner, BrushColor);
    painter.end();
    Changed();
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    if (Picture.isNull())
        return;
    const QFontMetrics metrics(Font);
    QPainter painter(&Picture);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), BrushColor);
    painter.setFont(Font);
    painter.setPen(FontColor);
    painter.drawText(x, y + metrics.ascent(), text);
    painter.end();
    Changed();
}

void TCanvas::Changed() {
    if (OnChange)
        OnChange();
}
