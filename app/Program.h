#pragma once
// The program object: it owns the game's settings and their file, the
// journal, the key-state table and the hidden key watcher, and every
// window, and hands each on to whoever needs it. Construction is the
// start-up in its order up to the splash; run() shows the splash, builds the
// hidden windows once it has been painted, and is the one message loop
// (splash, game window, closing window); the windows go, last built first,
// with the object.
#include "model/GameSettings.h"
#include "storage/Journal.h"
#include "storage/SettingsFile.h"

#include <QObject>
#include <memory>

class GameWindow;
class HelpWindow;
class KeySequenceWatcher;
class KeyStateTable;
class SettingsDialog;
class SplashWindow;
class StatisticsWindow;

class Program : public QObject {
    Q_OBJECT
public:
    // The settings file and the journal live in `folder`; where it is unknown
    // the game runs without them.
    explicit Program(const std::optional<QString>& folder);
    ~Program() override;

    // Shows the splash and dispatches events until the run is over; the exit code.
    int run();
    // Ends the run: at once inside the loop, else run() returns at once.
    void terminate();
    bool terminated() const { return terminateRequested; }

    SplashWindow& splashWindow() const { return *splash; }
    // The hidden windows, built on first use if the splash has not been painted yet.
    GameWindow& gameWindow();
    SettingsDialog& settingsDialog();
    HelpWindow& helpWindow();
    StatisticsWindow& statisticsWindow();

private:
    void loadFiles();
    // The game window, the settings dialog and the help window: nobody sees
    // them during the splash, so they are built once it is on screen.
    void buildHiddenWindows();

    GameSettings settings = UnreadSettings;
    SettingsFile settingsFile;
    Journal journal;
    std::unique_ptr<KeyStateTable> keys;
    std::unique_ptr<KeySequenceWatcher> watcher;
    bool settingsRead = false;  // false when a value beyond 64 bits stopped the reading
    std::unique_ptr<SplashWindow> splash;
    std::unique_ptr<GameWindow> game;
    std::unique_ptr<SettingsDialog> settingsWindow;
    std::unique_ptr<HelpWindow> help;
    std::unique_ptr<StatisticsWindow> statistics;
    bool terminateRequested = false;
};

// The whole run of the game with the player's files beside the executable or
// in the player's data folder (storage/PlayerFolder.h), on the Qt application
// that main() constructed; the loop's exit code.
int RunProgram();
