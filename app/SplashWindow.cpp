#include "app/SplashWindow.h"

#include "model/GameTitle.h"
#include "ui/Boxes.h"
#include "ui/ScreenPicture.h"
#include "ui/Texts.h"
#include "ui/WindowRules.h"
#include "ui/WindowSystem.h"
#include "ui_SplashWindow.h"

#include <QCloseEvent>
#include <QGraphicsOpacityEffect>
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
    // Without a title bar still: window lists and task bars show this name.
    setWindowTitle(GameTitle());
    ui->picture->setPixmap(ScreenPicture(QStringLiteral(":/splash/splash.png"), this));
    setFixedSize(size());
    CentreOnScreen(this);
    if (!WindowOpacityShown()) {
        // The window system keeps whole windows opaque: the window is made
        // translucent and paints its content with the fade's alpha itself.
        setAttribute(Qt::WA_TranslucentBackground);
        paintedFade = new QGraphicsOpacityEffect(ui->content);
        paintedFade->setOpacity(1.0);
        ui->content->setGraphicsEffect(paintedFade);
    }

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
    if (paintedFade) {
        paintedFade->setOpacity(alpha / 255.0);
        return;
    }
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
