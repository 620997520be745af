#pragma once
// The game window: the playing field, the status labels, the menu and the
// game clock. It shows its Game and forwards the field's presses, the clock's
// ticks and the menu's commands to it; the clock rests while the field has
// nothing new to show. The settings dialog and the help window are opened by
// whoever listens to its requests.
//
// While the red square shrinks, the window keeps the frames that reached the
// screen and when, so that a press is judged by the square on the screen at
// the press's own moment. Where the compositor paces the frames (Wayland), a
// new side is painted only when the compositor is ready to show it, and a
// frame counts as shown once its frame callback is in; on X11 the server's
// own order of frames and presses decides (X11FrameOrder).
#include "model/FieldSteps.h"
#include "model/Game.h"
#include "model/ShownFrames.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <optional>

class FieldView;
class X11FrameOrder;
class Journal;
class TextLabel;
namespace Ui {
class GameWindow;
}

class GameWindow : public QMainWindow {
    Q_OBJECT
public:
    // The window keeps its designed layout until layOutField is called.
    GameWindow(const GameSettings& settings, Journal& journal, QWidget* parent = nullptr);
    ~GameWindow() override;

    // Sizes the field, places the status labels right of it and sets the client size.
    void layOutField(qint32 width, qint32 height);

    Game& game() { return model; }
    const QTimer& tickTimer() const { return timer; }
    FieldView& field() const;
    const TextLabel& statusLabel() const;
    const TextLabel& keysHintLabel() const;

    void newGame();         // "Новая игра", F2
    void openSettings();    // "Параметры...", F5
    void openHelp();        // "Вызов справки...", F1
    void openStatistics();  // "Статистика...", F3
    void chooseLanguage();  // "Язык интерфейса..."
    void onTick();
    // A press without an event time of its own (Space, Enter): judged by the
    // frame on the screen as it is handled.
    void onFieldPressed();

signals:
    // Each is answered by showing its window modally; the game has returned
    // to the welcome screen first.
    void settingsRequested();
    void helpRequested();
    void statisticsRequested();
    void languageRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyDesignedLook();
    void connectHandlers();
    void render(const GameUpdate& update);
    void paint(const FieldStep& step);
    void press(std::optional<EventTime> moment);
    void judge(std::optional<qint32> sideSeen);
    bool newSidePictured() const;
    void onFieldClicked();
    void requestFrame();
    void frameReady();
    void settlePlayerName();
    void showStatus(const QString& text);
    void nameField(const QString& text);
    void movePointerOutOfTheWay();
    void returnToIdleAround(void (GameWindow::*request)());
    void wakeTimer();

    std::unique_ptr<Ui::GameWindow> ui;
    Game model;
    Journal& journal;
    QTimer timer;

    // Frames paced by the compositor's frame callbacks (Wayland).
    const bool pacedByCompositor;
    ShownFrames shownFrames;
    // Since the press that started the shrinking, for the ticks due.
    QElapsedTimer shrinkingClock;
    // The side the field's picture has, and the one last put in the record
    // (on X11: on its way there).
    std::optional<qint32> pictured;
    std::optional<qint32> recorded;
    // Paced: the side due at the next frame, the side committed and not yet
    // shown, and whether the window has asked for a frame.
    std::optional<RedSquare> dueSquare;
    std::optional<qint32> committed;
    bool frameRequested = false;
    // Set while frame callbacks that came before a press are taken in.
    std::optional<EventTime> pressBeingJudged;
    // On X11: frames and presses in the X server's order.
    std::unique_ptr<X11FrameOrder> serverOrder;
    // The stamp of the last mouse press on the field.
    quint64 clickStamp = 0;
};
