#include "app/Program.h"

#include "app/GameIcon.h"
#include "app/NoFilesNotice.h"
#include "app/SplashWindow.h"
#include "app/UnwrittenFilesNotice.h"
#include "author/KeySequenceWatcher.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/LanguageDialog.h"
#include "dialogs/SettingsDialog.h"
#include "dialogs/StatisticsWindow.h"
#include "game/GameWindow.h"
#include "model/GameTitle.h"
#include "storage/JournalStatistics.h"
#include "storage/LineFiles.h"
#include "storage/PlayerFolder.h"
#include "sys/ErrorMode.h"
#include "ui/Boxes.h"
#include "ui/FirstPaintReport.h"
#include "ui/KeyState.h"
#include "ui/Texts.h"
#include "ui/WindowRules.h"
#include "ui/WindowSystem.h"
#include "util/Paths.h"

#include <QApplication>
#include <QThread>

namespace {
const qint32 FieldSide = 500;
}

Program::Program(const std::optional<QString>& folder) : settingsFile(folder), journal(folder) {
    // Critical drive errors fail quietly; the hidden key watcher follows the
    // keys from the first event on, during the splash already.
    SetFailCriticalErrorsMode();
    keys = std::make_unique<KeyStateTable>();
    watcher = std::make_unique<KeySequenceWatcher>(*keys);
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontFallback();
    InstallGameIcon();
    GiveFocusBackToModalWindow();

    // A copy of the game killed while rewriting a file leaves its temporary copy behind.
    if (folder)
        RemoveAbandonedTemporaryFiles(*folder);
    loadFiles();
    ReportUnwrittenFiles(this, settingsFile, journal);
    // The splash asks for the game window only when its three seconds are up.
    splash = std::make_unique<SplashWindow>([this]() -> QWidget& { return gameWindow(); });
    ReportFirstPaint(splash.get());
    // Queued, and the picture sent on before the rest is built: the splash's
    // first picture reaches the screen while the other windows are made
    // (otherwise it would wait in Qt's queue for the window system until
    // the event loop is next idle, after all of them).
    connect(
        splash.get(), &SplashWindow::firstPainted, this,
        [this] {
            FlushWindowSystem();
            buildHiddenWindows();
        },
        Qt::QueuedConnection);
    connect(splash.get(), &SplashWindow::faded, this, &Program::terminate);
    connect(splash.get(), &SplashWindow::closedByPlayer, this, &Program::terminate);
}

Program::~Program() = default;

// The settings file is normalised and the journal made sure of before the
// values are read; a value beyond 64 bits is reported, and the values from it
// on stay unread.
void Program::loadFiles() {
    settingsFile.load();
    journal.createIfMissing();
    Guarded([this] {
        settingsFile.readInto(settings);
        settingsRead = true;
    });
}

void Program::buildHiddenWindows() {
    if (game)
        return;
    game = std::make_unique<GameWindow>(settings, journal);
    // After a failed read the game window keeps its designed layout.
    if (settingsRead)
        game->layOutField(FieldSide, FieldSide);
    settingsWindow = std::make_unique<SettingsDialog>(settings, settingsFile, journal);
    help = std::make_unique<HelpWindow>();
    connect(game.get(), &GameWindow::settingsRequested, settingsWindow.get(), &QDialog::exec);
    connect(game.get(), &GameWindow::helpRequested, help.get(), &QDialog::exec);
    statistics = std::make_unique<StatisticsWindow>([this] { return FoundJournalPath(journal.path()); });
    connect(game.get(), &GameWindow::statisticsRequested, this,
            [this] { statistics->openFor(game->game().playerName()); });
    connect(game.get(), &GameWindow::languageRequested, this, [this] { ChooseInterfaceLanguage(game.get()); });
}

GameWindow& Program::gameWindow() {
    buildHiddenWindows();
    return *game;
}

SettingsDialog& Program::settingsDialog() {
    buildHiddenWindows();
    return *settingsWindow;
}

HelpWindow& Program::helpWindow() {
    buildHiddenWindows();
    return *help;
}

StatisticsWindow& Program::statisticsWindow() {
    buildHiddenWindows();
    return *statistics;
}

int Program::run() {
    if (terminateRequested)
        return 0;
    splash->show();
    splash->start();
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
    const std::optional<QString> folder = PlayerFolder(ExeFolder(), GameDataFolders());
    if (!folder)
        ShowNoFilesNotice();
    Program program(folder);
    return program.run();
}
