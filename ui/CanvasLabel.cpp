/*
 * Keeps an off-screen picture that the canvas draws on and the widget copies to the screen. The
 * picture is fitted to the widget's size on each access, before it is drawn on or shown.
 */
#include "ui/CanvasLabel.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

TCanvasLabel::TCanvasLabel(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background, so paintEvent must cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Painting.Font = font();
    Painting.OnChange = [this] { update(); };
}

TCanvas& TCanvasLabel::Canvas() {
    FitPicture();
    return Painting;
}

const QImage& TCanvasLabel::Picture() const {
    FitPicture();
    return Image;
}

void TCanvasLabel::FitPicture() const {
    if (Image.size() == size())
        return;
    // A change of size discards everything drawn so far.
    Image = QImage(size(), QImage::Format_RGB32);
    Image.fill(Qt::white);
}

void TCanvasLabel::Repaint() {
    FitPicture();
    Image.fill(Qt::white);
    repaint();
}

void TCanvasLabel::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, Picture());
}

void TCanvasLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (OnMouseDown)
        OnMouseDown();
}

// The canvas writes in the label's font; the game changes only its colour and size.
void TCanvasLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        Painting.Font = font();
    QWidget::changeEvent(event);
}
