#pragma once
// A picture shown at its own size that reports a click: a left button pressed
// and released over it.
#include <QLabel>
#include <QPixmap>

class ClickableImage : public QLabel {
    Q_OBJECT
public:
    explicit ClickableImage(QWidget* parent = nullptr);

    // Shows the picture and takes its size.
    void setPicture(const QPixmap& picture);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
