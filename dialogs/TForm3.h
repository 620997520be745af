#pragma once
// The settings dialog: shows the side of the blue square, the width of its
// frame and the shrinking period, brings what the player typed into range and
// stores it in memory, in the settings file and as a line of the history.
#include "ui/FixedDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class TForm3 : public FixedDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Edit1;  // SquareSize, 50-400
    QLabel* Label2;
    QLineEdit* Edit2;  // FrameWidth, 2-20
    QLabel* Label3;
    QLineEdit* Edit3;  // TickInterval, 10-100
    QPushButton* Button1;  // "OK", the default button
    QPushButton* Button2;  // "Отмена"
    QPushButton* Button3;  // "Применить"

    // Fills the fields from the current values; runs at every showing.
    void FormShow();
    void Button1Click();
    void Button2Click();
    // A field beyond 64 bits throws EConvertError: the fields before it are
    // applied in memory, nothing is written.
    void Button3Click();

protected:
    void showEvent(QShowEvent* event) override;
};

extern TForm3* Form3;
