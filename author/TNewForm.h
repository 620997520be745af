#pragma once
// The picture holder: a designed form that is never shown; it only keeps the
// author's pictures Image1, Image6 and Image7 (205 x 256, 24 bits a pixel)
// for the author window to copy from.
#include <QLabel>
#include <QWidget>
#include <memory>

namespace Ui {
class TNewForm;
}

class TNewForm : public QWidget {
    Q_OBJECT
public:
    explicit TNewForm(QWidget* parent = nullptr);
    ~TNewForm() override;

    // The image with that number: 1, 6, or 7 for any other number.
    QLabel* ImageNumbered(int number) const;

    QLabel* Image1;
    QLabel* Image6;
    QLabel* Image7;

private:
    std::unique_ptr<Ui::TNewForm> Designed;
};

// Present only while the author window is being built and shown.
extern TNewForm* NewForm;
