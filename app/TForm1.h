#pragma once
// The closing window, the application's main form: it shows the splash
// picture, hands over to the game window after three seconds, and when the
// game window has closed it comes back, blinks its notice and fades out; the
// tick that makes it fully transparent ends the program.
#include "ui/Timer.h"

#include <QLabel>
#include <QWidget>

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // Opacity from 0 (transparent) to 255 (opaque).
    int AlphaBlendValue() const { return AlphaBlend; }
    void SetAlphaBlendValue(int value);

    void FormCreate();
    void Timer1Timer();
    void Timer2Timer();

    QLabel* Image1 = nullptr;  // the splash picture
    QLabel* Label1 = nullptr;  // the closing notice
    TTimer Timer1;             // the splash's 3000 ms, then the fade's 5 ms steps
    TTimer Timer2;             // the notice's blinking

private:
    int AlphaBlend = 255;
};

extern TForm1* Form1;

// False until the game window has been shown and closed again; from then on
// the closing window's ticks only fade.
extern bool GameShown;
