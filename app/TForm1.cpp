/*
 * Runs the splash, the hand-over to the game and the closing fade from a single timer. Timer1's
 * tick first shows Form2 modally, then comes back at a shorter interval to lower the opacity until
 * the application is told to terminate, while Timer2 blinks the notice. Both timers are disabled
 * by the constructor, and Form2 must exist before Timer1 first ticks.
 */
#include "app/TForm1.h"

#include "game/TForm2.h"
#include "ui/Application.h"
#include "ui/Fonts.h"
#include "ui/Position.h"
#include "ui/ShowModal.h"
#include "ui_TForm1.h"

#include <algorithm>

TForm1* Form1 = nullptr;
bool GameShown = false;

namespace {
const int SplashMs = 3000;
const int FadeStepMs = 5;
const int BlinkMs = 500;
const int NoticePixelHeight = 32;
}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    Ui::TForm1 designed;
    designed.setupUi(this);
    Image1 = designed.Image1;
    Label1 = designed.Label1;
    setFixedSize(size());
    // The font is fitted to the label's designed width, so this must come before adjustSize
    // changes that width.
    Label1->setFont(NarrowedToFit(SansSerifFont(NoticePixelHeight), Label1->text(), Label1->width()));
    Label1->adjustSize();
    CentreOnScreen(this);

    Timer1.SetEnabled(false);
    Timer1.OnTimer = [this] { Timer1Timer(); };
    Timer2.SetEnabled(false);
    Timer2.SetInterval(BlinkMs);
    Timer2.OnTimer = [this] { Timer2Timer(); };

    Application().Guarded([this] { FormCreate(); });
}

void TForm1::SetAlphaBlendValue(int value) {
    AlphaBlend = std::clamp(value, 0, 255);
    setWindowOpacity(AlphaBlend / 255.0);
}

void TForm1::FormCreate() {
    Timer1.SetInterval(SplashMs);
    GameShown = false;
}

void TForm1::Timer1Timer() {
    if (!GameShown && !Form2->isVisible()) {
        // The tick is disabled while the game runs in its nested loop, so it
        // is never re-entered.
        Timer1.SetEnabled(false);
        hide();
        ShowModal(Form2);
        show();
        Timer1.SetEnabled(true);
        Timer1.SetInterval(FadeStepMs);
        Timer2.SetEnabled(true);
        GameShown = true;
    }
    // The tick that returns from the game already takes the first step: from 255 it leaves 254,
    // and 254 more ticks of 5 ms make a fade of about 1.3 s.
    SetAlphaBlendValue(AlphaBlend - 1);
    if (AlphaBlend == 0)
        Application().Terminate();
}

void TForm1::Timer2Timer() {
    // isHidden reads the label's own flag, so the toggle works even while the form itself is not
    // visible.
    Label1->setVisible(Label1->isHidden());
}
