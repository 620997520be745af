// Program entry: "--help", "--version" and "--statistics" are answered
// without a window, and the first two without a file; Qt reads its own options; every other argument is ignored.
// Whatever is printed or shown is in the language chosen at start.
#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/InterfaceLanguage.h"
#include "app/Program.h"
#include "app/StatisticsCommand.h"
#include "sys/Console.h"
#include "sys/Process.h"

#include <QApplication>
#include <cstdio>

namespace {

// What is answered without a window: "--help" and "--version", the
// statistics, and why no window can open here; none when the game is to start.
std::optional<int> ConsoleAnswer(const CommandLineRequest& request) {
    switch (request.answer) {
    case CommandLineRequest::Answer::Help:
    case CommandLineRequest::Answer::Version:
        PrintToParentConsole();
        return WriteStandardOutput(request.answer == CommandLineRequest::Answer::Help ? HelpText() : VersionText()) ? 0
                                                                                                                    : 1;
    case CommandLineRequest::Answer::Statistics:
        PrintToParentConsole();
        return PrintStatistics(request.statistics);
    case CommandLineRequest::Answer::Game:
        break;
    }
    if (const QString missing = MissingDisplayMessage(); !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", missing.toUtf8().constData());
        return 1;
    }
    return std::nullopt;
}

bool AnsweredOnConsole(const CommandLineRequest& request) {
    return request.answer != CommandLineRequest::Answer::Game || !MissingDisplayMessage().isEmpty();
}

}  // namespace

int main(int argc, char** argv) {
    IgnoreFileSizeLimitSignal();
    const CommandLineRequest request = ReadCommandLine(ProgramArguments(argc, argv));
    // Texts are translated only while an application object exists: a core
    // one serves what is printed, and is gone before the game's own.
    if (AnsweredOnConsole(request)) {
        const QCoreApplication console(argc, argv);
        const InterfaceTranslations language;
        if (const std::optional<int> status = ConsoleAnswer(request))
            return *status;
    }
    QApplication app(argc, argv);
    const InterfaceTranslations language;
    // Wayland compositors match the windows to the desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kvadrola.Kvadrola"));
    return RunProgram();
}
