#include "author/TImage.h"

#include <QMouseEvent>

TImage::TImage(QWidget* parent) : QLabel(parent) {}

void TImage::SetPicture(const QPixmap& picture) {
    setPixmap(picture);
    resize(picture.size());
}

void TImage::mousePressEvent(QMouseEvent* event) {
    // Taking the press keeps its release here, where the click is decided.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        OnClick();
}
