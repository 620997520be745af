#include "ui/FieldView.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

FieldView::FieldView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    painting.font = font();
    painting.onChange = [this] { update(); };
}

Canvas& FieldView::canvas() {
    fitPicture();
    return painting;
}

const QImage& FieldView::picture() const {
    fitPicture();
    return image;
}

void FieldView::fitPicture() const {
    if (image.size() == size())
        return;
    image = QImage(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
}

void FieldView::wipe() {
    fitPicture();
    image.fill(Qt::white);
    repaint();
}

void FieldView::whiten() {
    Canvas& white = canvas();
    white.penColor = Qt::white;
    white.brushColor = Qt::white;
    white.rectangle(0, 0, width(), height());
}

void FieldView::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, picture());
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
