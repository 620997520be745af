#include "ui/FieldView.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <utility>

FieldView::FieldView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    painting.font = font();
    painting.onChange = [this](const QRect& area) { pictureChanged(area); };
}

Canvas& FieldView::canvas() {
    fitPicture();
    return painting;
}

const QImage& FieldView::picture() const {
    fitPicture();
    return image;
}

// On a high-density screen the picture holds the device's pixels, so that
// edges and texts are drawn sharp rather than enlarged afterwards.
void FieldView::fitPicture() const {
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (image.size() == pixels && painting.deviceRatio == ratio)
        return;
    image = QImage(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    painting.deviceRatio = ratio;
    drawn = square = QRect();
}

QRect FieldView::widgetArea(const QRect& pixels) const {
    const qreal ratio = painting.deviceRatio;
    return QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio).toAlignedRect();
}

void FieldView::pictureChanged(const QRect& area) {
    drawn |= area;
    square = QRect();
    update(widgetArea(area));
}

void FieldView::fillWhite(const QRegion& area) {
    QPainter painter(&image);
    for (const QRect& part : area) {
        painter.fillRect(part, Qt::white);
        update(widgetArea(part));
    }
}

void FieldView::wipe() {
    fitPicture();
    image.fill(Qt::white);
    drawn = square = QRect();
    repaint();
}

void FieldView::whiten() {
    fitPicture();
    fillWhite(drawn);
    drawn = square = QRect();
}

void FieldView::whiteWithSquare(qint64 x1, qint64 y1, qint64 x2, qint64 y2, const QColor& colour) {
    const QRect next = canvas().filledArea(x1, y1, x2, y2);
    if (square.isValid() && colour == squareColour && square.contains(next) && !next.isEmpty()) {
        fillWhite(QRegion(square).subtracted(next));
    } else {
        whiten();
        painting.penColor = colour;
        painting.brushColor = colour;
        painting.rectangle(x1, y1, x2, y2);
    }
    drawn = square = next;
    squareColour = colour;
}

// Part by part, each clipped to its own rectangle: the ring a shrinking square
// leaves is thin, and its bounding rectangle nearly the whole square. Clipped
// to the whole ring instead, Qt copies a tall side span by span and hands the
// spans to worker threads, every tick.
void FieldView::paintEvent(QPaintEvent* event) {
    const QImage& shown = picture();
    const qreal ratio = painting.deviceRatio;
    QPainter painter(this);
    for (const QRect& area : event->region()) {
        painter.setClipRect(area);
        painter.drawImage(QRectF(area), shown, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
    }
}

void FieldView::hidePointerUntilMoved() {
    hidingPointer = true;
    setCursor(Qt::BlankCursor);
    // Moves are followed only while they can bring the pointer back.
    setMouseTracking(true);
}

void FieldView::showPointer() {
    if (!std::exchange(hidingPointer, false))
        return;
    unsetCursor();
    setMouseTracking(false);
}

void FieldView::mouseMoveEvent(QMouseEvent* event) {
    showPointer();
    QWidget::mouseMoveEvent(event);
}

void FieldView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit pressed();
}

// The canvas writes in the field's font; the game changes only its colour and size.
void FieldView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        painting.font = font();
    QWidget::changeEvent(event);
}
