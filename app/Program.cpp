#include "app/Program.h"

#include "app/GameIcon.h"
#include "app/SplashWindow.h"
#include "author/KeySequenceWatcher.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/SettingsDialog.h"
#include "game/GameWindow.h"
#include "model/GameTitle.h"
#include "storage/PlayerFolder.h"
#include "sys/ErrorMode.h"
#include "ui/ErrorGuard.h"
#include "ui/Fonts.h"
#include "ui/KeyState.h"
#include "ui/ShownProbe.h"
#include "util/DataFolder.h"
#include "util/ExeFolder.h"

#include <QApplication>
#include <QThread>

namespace {
const qint32 FieldSide = 500;
}

Program::Program(const std::optional<QString>& folder) : settingsFile(folder), history(folder) {
    // Critical drive errors fail quietly; the hidden key watcher follows the
    // keys from the first event on, during the splash already.
    SetFailCriticalErrorsMode();
    keys = std::make_unique<KeyStateTable>();
    watcher = std::make_unique<KeySequenceWatcher>(*keys);
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontFallback();
    InstallGameIcon();

    // The splash hands over to the game window, so that is built first;
    // building a window touches no file.
    game = std::make_unique<GameWindow>(settings, history);
    splash = std::make_unique<SplashWindow>(*game);
    ReportFirstPaint(splash.get());
    loadFiles();
    splash->start();
    settingsWindow = std::make_unique<SettingsDialog>(settings, settingsFile, history);
    help = std::make_unique<HelpWindow>();

    connect(splash.get(), &SplashWindow::faded, this, &Program::terminate);
    connect(splash.get(), &SplashWindow::closedByPlayer, this, &Program::terminate);
    connect(game.get(), &GameWindow::settingsRequested, settingsWindow.get(), &QDialog::exec);
    connect(game.get(), &GameWindow::helpRequested, help.get(), &QDialog::exec);
}

Program::~Program() = default;

// The settings file is normalised and the history made sure of before the
// values are read; a value beyond 64 bits is reported and leaves the game
// window in its designed layout.
void Program::loadFiles() {
    settingsFile.load(GameTitle);
    history.open();
    Guarded([this] {
        settingsFile.readInto(settings);
        game->layOutField(FieldSide, FieldSide);
    });
}

int Program::run() {
    if (terminateRequested)
        return 0;
    splash->show();
    return QApplication::exec();
}

void Program::terminate() {
    terminateRequested = true;
    // Outside any event loop the request waits for run(); telling Qt to exit
    // then would make every later loop, modal ones too, return at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

int RunProgram() {
    Program program(PlayerFolder(ExeFolder(), GameDataFolder()));
    return program.run();
}
