#pragma once
// The help window: the object and rules of the game, how to reach its
// authors and the program's dates. Its texts are built once, at creation.
#include "ui/FixedDialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

class TForm4 : public FixedDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    QLabel* Image1;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;  // "Понятно!"

    // Sets the caption and the help text from the application title.
    void FormCreate();
    void Button1Click();
};

extern TForm4* Form4;
