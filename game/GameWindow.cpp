#include "game/GameWindow.h"

#include "dialogs/NamePrompt.h"
#include "game/FieldPainter.h"
#include "game/X11FrameOrder.h"
#include "model/GameTitle.h"
#include "model/StatusTexts.h"
#include "storage/Journal.h"
#include "sys/EventClock.h"
#include "ui/Boxes.h"
#include "ui/Texts.h"
#include "ui/WindowRules.h"
#include "ui/WindowSystem.h"
#include "ui_GameWindow.h"
#include "util/Numbers.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLayout>
#include <QShortcut>
#include <QShowEvent>
#include <QWindow>
#include <utility>

namespace {

const int StatusPoints = 14;

void SetTextColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

}  // namespace

GameWindow::GameWindow(const GameSettings& settings, Journal& journalFile, QWidget* parent)
    : QMainWindow(parent),
      ui(std::make_unique<Ui::GameWindow>()),
      model(settings),
      journal(journalFile),
      pacedByCompositor(QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
    ui->setupUi(this);
    applyDesignedLook();
    setWindowTitle(GameTitle());
    ui->statusLabel->setCaption(NoPlayerText());
    ui->keysHintLabel->setCaption(QString());
    // The field has the keyboard, so a screen reader follows what it shows.
    ui->field->setFocusPolicy(Qt::StrongFocus);
    ui->field->setFocus();
    ui->field->installEventFilter(this);
    model.setFieldWidth(ui->field->width());
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(Game::IdleInterval);
    connectHandlers();
}

GameWindow::~GameWindow() = default;

FieldView& GameWindow::field() const {
    return *ui->field;
}

const TextLabel& GameWindow::statusLabel() const {
    return *ui->statusLabel;
}

const TextLabel& GameWindow::keysHintLabel() const {
    return *ui->keysHintLabel;
}

void GameWindow::applyDesignedLook() {
    // A single border of fixed size: the client area follows the central
    // widget's fixed size, and there is no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    RefuseMaximise(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setFont(SansSerifFont(PointsToPixels(8)));
    for (TextLabel* status : {ui->statusLabel, ui->keysHintLabel})
        status->setFont(SansSerifFont(PointsToPixels(StatusPoints)));
    SetTextColour(ui->statusLabel, QColor(0, 128, 0));
    SetTextColour(ui->keysHintLabel, QColor(255, 0, 0));
}

void GameWindow::connectHandlers() {
    connect(ui->newGameAction, &QAction::triggered, this, Handler(this, &GameWindow::newGame));
    // Queued: a command given through the accessibility bus is answered
    // before the dialog runs its own loop.
    connect(ui->settingsAction, &QAction::triggered, this, Handler(this, &GameWindow::openSettings),
            Qt::QueuedConnection);
    connect(ui->exitAction, &QAction::triggered, this, &QWidget::close);
    connect(ui->helpAction, &QAction::triggered, this, Handler(this, &GameWindow::openHelp), Qt::QueuedConnection);
    connect(ui->statisticsAction, &QAction::triggered, this, Handler(this, &GameWindow::openStatistics),
            Qt::QueuedConnection);
    connect(ui->languageAction, &QAction::triggered, this, Handler(this, &GameWindow::chooseLanguage),
            Qt::QueuedConnection);
    connect(ui->field, &FieldView::pressed, this, Handler(this, &GameWindow::onFieldClicked));
    // The click without a mouse: only while this window is active, so never
    // under a dialog; a held key clicks once.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        auto* click = new QShortcut(QKeySequence(key), this);
        click->setAutoRepeat(false);
        connect(click, &QShortcut::activated, this, Handler(this, &GameWindow::onFieldPressed));
    }
    connect(&timer, &QTimer::timeout, this, Handler(this, &GameWindow::onTick));
}

void GameWindow::layOutField(qint32 width, qint32 height) {
    ui->field->setGeometry(0, 0, width, height);
    ui->statusLabel->move(width + 4, ui->statusLabel->y());
    ui->keysHintLabel->move(ui->statusLabel->x(), ui->keysHintLabel->y());
    centralWidget()->setFixedSize(MaxOf({250, width}) + 300, MaxOf({120, height}));
    layout()->activate();
    model.setFieldWidth(width);
}

// The timer runs only while the window is shown (minimised included), so the
// window built behind the splash wakes nobody until the game begins.
void GameWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        CentreOnScreen(this);
        timer.start();
        windowHandle()->installEventFilter(this);
        if (!serverOrder)
            serverOrder = X11FrameOrder::forWindow(*this, shownFrames);
    }
    QMainWindow::showEvent(event);
}

void GameWindow::hideEvent(QHideEvent* event) {
    if (!event->spontaneous())
        timer.stop();
    QMainWindow::hideEvent(event);
}

void GameWindow::newGame() {
    render(model.newGame());
    wakeTimer();
}

void GameWindow::openSettings() {
    returnToIdleAround(&GameWindow::settingsRequested);
}

void GameWindow::openHelp() {
    returnToIdleAround(&GameWindow::helpRequested);
}

void GameWindow::openStatistics() {
    returnToIdleAround(&GameWindow::statisticsRequested);
}

void GameWindow::chooseLanguage() {
    returnToIdleAround(&GameWindow::languageRequested);
}

void GameWindow::returnToIdleAround(void (GameWindow::*request)()) {
    model.returnToIdle();
    ui->field->showPointer();
    emit(this->*request)();
    ui->field->wipe();
    wakeTimer();
}

// A screen reader speaks the focused field's new name: what is written on
// it, else what the player is asked to do. The texts painted on every tick
// change the name only when they change.
void GameWindow::nameField(const QString& text) {
    if (ui->field->accessibleName() != text)
        ui->field->setAccessibleName(text);
}

void GameWindow::movePointerOutOfTheWay() {
    if (PointerCanBeMoved())
        QCursor::setPos(frameGeometry().topLeft());
    else
        ui->field->hidePointerUntilMoved();
}

void GameWindow::onTick() {
    if (!isVisible())
        return;
    if (model.needsPlayerName()) {
        // The name prompt is modal: no tick may run inside it.
        timer.stop();
        settlePlayerName();
        timer.start();
    }
    if (model.phase() != GamePhase::Shrinking) {
        render(model.tick());
        return;
    }
    // The square follows the time: a clock that fired late plays every tick due.
    const qint64 ticks = qMax<qint64>(1, model.ticksDue(shrinkingClock.elapsed()));
    for (qint64 i = 0; i < ticks && model.phase() == GamePhase::Shrinking; ++i)
        render(model.tick());
}

void GameWindow::settlePlayerName() {
    journal.record(model.settlePlayerName(AskPlayerName()));
}

void GameWindow::onFieldPressed() {
    press(EventClockNow());
}

// A click is judged at its own stamp: on X11 by the server's order of frames
// and presses, elsewhere on the frames' clock when the stamp is on it.
void GameWindow::onFieldClicked() {
    const auto stamp = EventTime(clickStamp);
    if (serverOrder)
        judge(serverOrder->sideAtPress(stamp));
    else
        press(OnTheFramesClock(stamp, EventClockNow()) ? std::optional(stamp) : std::nullopt);
}

void GameWindow::press(std::optional<EventTime> moment) {
    if (moment && committed) {
        // A frame callback that arrived while the press waited: the
        // compositor sent it first, so that frame was on the screen by then.
        pressBeingJudged = moment;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        pressBeingJudged.reset();
    }
    judge(moment ? shownFrames.sideAt(*moment) : std::nullopt);
}

// Without a side seen, the side the game has reached decides.
void GameWindow::judge(std::optional<qint32> sideSeen) {
    const bool starting = model.phase() == GamePhase::ShowingFrame;
    render(model.press(sideSeen));
    if (starting && model.phase() == GamePhase::Shrinking) {
        shownFrames.clear();
        recorded.reset();
        shrinkingClock.start();
    }
    wakeTimer();
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->field && event->type() == QEvent::MouseButtonPress)
        clickStamp = static_cast<QInputEvent*>(event)->timestamp();
    // The field's picture is about to be sent to the X server.
    if (watched == ui->field && event->type() == QEvent::Paint && serverOrder && newSidePictured()) {
        serverOrder->sending(*pictured);
        recorded = pictured;
    }
    if (watched == windowHandle() && event->type() == QEvent::UpdateRequest && frameRequested) {
        frameRequested = false;
        frameReady();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool GameWindow::newSidePictured() const {
    return model.phase() == GamePhase::Shrinking && pictured && pictured != recorded;
}

// Neither paced nor on X11 (no window system to ask), a picture counts as
// shown once the update request has synced the window's backing store.
bool GameWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::UpdateRequest && !pacedByCompositor && !serverOrder && newSidePictured()) {
        shownFrames.shown(*pictured, EventClockNow());
        recorded = pictured;
    }
    return handled;
}

// Paced: Qt delivers the window's update request when the compositor's frame
// callback says the frame committed last has been shown, so it is on the
// screen by now; the side due goes with the next frame, committed at once.
void GameWindow::frameReady() {
    if (model.phase() != GamePhase::Shrinking) {
        dueSquare.reset();
        committed.reset();
        return;
    }
    if (committed) {
        shownFrames.shown(*committed, pressBeingJudged.value_or(EventClockNow()));
        recorded = std::exchange(committed, std::nullopt);
    }
    if (!dueSquare || pressBeingJudged)
        return;
    PaintFieldStep(*ui->field, *dueSquare);
    pictured = dueSquare->side;
    dueSquare.reset();
    QEvent sync(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &sync);
    committed = pictured;
    // Asked for only to learn when this frame is shown.
    requestFrame();
}

void GameWindow::requestFrame() {
    if (frameRequested || !windowHandle())
        return;
    frameRequested = true;
    windowHandle()->requestUpdate();
}

// A running timer keeps its rhythm: the shrinking's ticks are not shifted by a press.
void GameWindow::wakeTimer() {
    if (isVisible() && !timer.isActive())
        timer.start();
}

// A shrinking tick's square waits for the compositor's next frame where it
// paces them, so that no frame is committed that would never be shown.
void GameWindow::paint(const FieldStep& step) {
    const auto* square = std::get_if<RedSquare>(&step);
    const bool shrinking = square && square->onWhite && model.phase() == GamePhase::Shrinking;
    if (shrinking && pacedByCompositor) {
        dueSquare = *square;
        requestFrame();
        return;
    }
    PaintFieldStep(*ui->field, step);
    pictured = shrinking ? std::optional(square->side) : std::nullopt;
}

// A long name of wide letters would run past the window's edge: the status
// font is narrowed, as the closing notice's is, only when a line would not fit.
void GameWindow::showStatus(const QString& text) {
    const int room = centralWidget()->width() - ui->statusLabel->x();
    QFont font = SansSerifFont(PointsToPixels(StatusPoints));
    for (const QString& line : text.split(QLatin1Char('\r')))
        font = NarrowedToFit(font, line, room);
    ui->statusLabel->setFont(font);
    ui->statusLabel->setCaption(text);
}

void GameWindow::render(const GameUpdate& update) {
    QStringList written;
    for (const FieldStep& step : update.field) {
        paint(step);
        if (const QString text = FieldStepText(step); !text.isEmpty())
            written.append(text);
    }
    for (const JournalEvent& event : update.journal)
        journal.record(event);
    if (update.status) {
        const QString status = StatusText(*update.status, model.playerName());
        showStatus(status);
        if (written.isEmpty())
            written.append(status.split(QLatin1Char('\r')).join(QLatin1Char(' ')));
    }
    if (!written.isEmpty())
        nameField(written.join(QLatin1Char(' ')));
    if (update.showKeysHint)
        ui->keysHintLabel->setCaption(KeysHint());
    if (update.tickInterval)
        SetTimerPeriod(timer, *update.tickInterval);
    if (update.fieldSettled)
        timer.stop();
    if (update.pointerToWindowCorner)
        movePointerOutOfTheWay();
    if (model.phase() != GamePhase::Shrinking)
        ui->field->showPointer();
}
