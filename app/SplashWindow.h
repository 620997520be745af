#pragma once
// The splash and closing window: it shows the splash picture, hands over to
// the game window after three seconds, and when the game window has closed it
// comes back, blinks its closing notice and fades out; the tick that makes it
// fully transparent reports that the run is over.
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QGraphicsOpacityEffect;
class QLabel;
namespace Ui {
class SplashWindow;
}

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // Asked for, once, when the splash's time is up, the game window is
    // shown modally; it need not exist before then.
    using GameWindowSource = std::function<QWidget&()>;

    explicit SplashWindow(GameWindowSource gameWindow, QWidget* parent = nullptr);
    ~SplashWindow() override;

    // Starts the splash's three seconds.
    void start();

    // Opacity from 0 (transparent) to 255 (opaque).
    int opacity() const { return alpha; }
    void setOpacity(int value);

    // False until the game window has been shown and closed again; from then
    // on the phase ticks only fade.
    bool gameWindowClosed() const { return gameWindowWasClosed; }

    const QTimer& phaseTimer() const { return phaseClock; }
    const QTimer& blinkTimer() const { return blinkClock; }
    QLabel& picture() const;
    QLabel& closingNotice() const;

    void onPhaseTick();
    void onBlinkTick();

signals:
    // The splash has been painted for the first time: what the player does
    // not see yet can be built now.
    void firstPainted();
    void faded();
    // The player closed this window itself (the splash has no frame, but the
    // window system may still close it): the run ends.
    void closedByPlayer();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The notice's font is fitted when it is first needed, not at start.
    void beginClosing();

    std::unique_ptr<Ui::SplashWindow> ui;
    const GameWindowSource gameWindow;
    QTimer phaseClock;  // the splash's 3000 ms, then the fade's 5 ms steps
    QTimer blinkClock;  // the notice's blinking
    int alpha = 255;
    QGraphicsOpacityEffect* paintedFade = nullptr;  // where whole windows cannot be translucent
    bool gameWindowWasClosed = false;
    bool painted = false;
};
