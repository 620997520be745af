#include "app/SplashWindow.h"

#include "ui/CentreOnScreen.h"
#include "ui/ErrorGuard.h"
#include "ui/Fonts.h"
#include "ui/ShowModal.h"
#include "ui/TimerPeriod.h"
#include "ui/WindowSystemFlush.h"
#include "ui_SplashWindow.h"

#include <QCloseEvent>
#include <algorithm>
#include <utility>

namespace {
const int SplashMs = 3000;
const int FadeStepMs = 5;
const int BlinkMs = 500;
const int NoticePixelHeight = 32;
}  // namespace

SplashWindow::SplashWindow(GameWindowSource game, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ui(std::make_unique<Ui::SplashWindow>()),
      gameWindow(std::move(game)) {
    Q_INIT_RESOURCE(splash);
    ui->setupUi(this);
    // Read as the PNG it is: no look through every image format there is.
    ui->picture->setPixmap(QPixmap(QStringLiteral(":/splash/splash.png"), "PNG"));
    setFixedSize(size());
    CentreOnScreen(this);

    phaseClock.setTimerType(Qt::PreciseTimer);
    phaseClock.setInterval(SplashMs);
    blinkClock.setTimerType(Qt::PreciseTimer);
    blinkClock.setInterval(BlinkMs);
    connect(&phaseClock, &QTimer::timeout, this, Handler(this, &SplashWindow::onPhaseTick));
    connect(&blinkClock, &QTimer::timeout, this, Handler(this, &SplashWindow::onBlinkTick));
}

SplashWindow::~SplashWindow() = default;

QLabel& SplashWindow::picture() const {
    return *ui->picture;
}

QLabel& SplashWindow::closingNotice() const {
    return *ui->closingNotice;
}

void SplashWindow::start() {
    phaseClock.start();
}

void SplashWindow::setOpacity(int value) {
    alpha = std::clamp(value, 0, 255);
    setWindowOpacity(alpha / 255.0);
    // Qt queues the change until something else flushes the connection: each
    // step of the fade must reach the window system when it is made.
    FlushWindowSystem();
}

void SplashWindow::onPhaseTick() {
    if (!gameWindowWasClosed && !gameWindow().isVisible()) {
        // The tick is stopped while the game runs in its nested loop, so it
        // is never re-entered.
        phaseClock.stop();
        hide();
        ShowModal(&gameWindow());
        beginClosing();
        show();
        phaseClock.start();
        SetTimerPeriod(phaseClock, FadeStepMs);
        blinkClock.start();
        gameWindowWasClosed = true;
    }
    setOpacity(alpha - 1);
    if (alpha == 0)
        emit faded();
}

void SplashWindow::beginClosing() {
    QLabel* notice = ui->closingNotice;
    notice->setFont(NarrowedToFit(SansSerifFont(NoticePixelHeight), notice->text(), notice->width()));
    notice->adjustSize();
}

void SplashWindow::onBlinkTick() {
    ui->closingNotice->setVisible(ui->closingNotice->isHidden());
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closedByPlayer();
}

void SplashWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!std::exchange(painted, true))
        emit firstPainted();
}
