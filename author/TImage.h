#pragma once
// A control that shows a picture at its own size and reports a click: a left
// button pressed and released over it.
#include <QLabel>
#include <QPixmap>
#include <functional>

class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    // Shows the picture and takes its size.
    void SetPicture(const QPixmap& picture);

    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
