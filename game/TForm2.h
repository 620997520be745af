#pragma once
// The game window (placeholder until the game lands).
#include <QMainWindow>

class TForm2 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};

extern TForm2* Form2;
