#include "game/GameWindow.h"

#include "dialogs/NamePrompt.h"
#include "game/FieldPainter.h"
#include "model/GameTitle.h"
#include "model/StatusTexts.h"
#include "storage/Journal.h"
#include "ui/Boxes.h"
#include "ui/Texts.h"
#include "ui/WindowRules.h"
#include "ui/WindowSystem.h"
#include "ui_GameWindow.h"
#include "util/Numbers.h"

#include <QCursor>
#include <QLayout>
#include <QShortcut>
#include <QShowEvent>

namespace {

const int StatusPoints = 14;

void SetTextColour(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

}  // namespace

GameWindow::GameWindow(const GameSettings& settings, Journal& journalFile, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::GameWindow>()), model(settings), journal(journalFile) {
    ui->setupUi(this);
    applyDesignedLook();
    setWindowTitle(GameTitle());
    ui->statusLabel->setCaption(NoPlayerText());
    ui->keysHintLabel->setCaption(QString());
    // The field has the keyboard, so a screen reader follows what it shows.
    ui->field->setFocusPolicy(Qt::StrongFocus);
    ui->field->setFocus();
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
    connect(ui->field, &FieldView::pressed, this, Handler(this, &GameWindow::onFieldPressed));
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
    render(model.tick());
}

void GameWindow::settlePlayerName() {
    journal.record(model.settlePlayerName(AskPlayerName()));
}

void GameWindow::onFieldPressed() {
    render(model.press());
    wakeTimer();
}

// A running timer keeps its rhythm: the shrinking's ticks are not shifted by a press.
void GameWindow::wakeTimer() {
    if (isVisible() && !timer.isActive())
        timer.start();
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
        PaintFieldStep(*ui->field, step);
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
