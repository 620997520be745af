#pragma once
// The game window: the playing field, the status labels, the menu and the
// game clock. It shows its Game and forwards the field's presses, the clock's
// ticks and the menu's commands to it; the clock rests while the field has
// nothing new to show. The settings dialog and the help window are opened by
// whoever listens to its requests.
#include "model/Game.h"

#include <QMainWindow>
#include <QTimer>
#include <memory>

class FieldView;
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

private:
    void applyDesignedLook();
    void connectHandlers();
    void render(const GameUpdate& update);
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
};
