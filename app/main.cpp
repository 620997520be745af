// Program entry: "--help", "--version" and "--statistics" are answered
// without a window, and the first two without a file; Qt reads its own options; every other argument is ignored.
#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/Program.h"
#include "app/StatisticsCommand.h"
#include "sys/Console.h"
#include "sys/Process.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    IgnoreFileSizeLimitSignal();
    const QStringList arguments = ProgramArguments(argc, argv);
    if (const std::optional<QString> answer = CommandLineAnswer(arguments)) {
        PrintToParentConsole();
        return WriteStandardOutput(*answer) ? 0 : 1;
    }
    if (const std::optional<StatisticsRequest> request = StatisticsRequestOf(arguments)) {
        PrintToParentConsole();
        return PrintStatistics(*request);
    }
    if (const QString missing = MissingDisplayMessage(); !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", missing.toUtf8().constData());
        return 1;
    }
    QApplication app(argc, argv);
    // Wayland compositors match the windows to the desktop entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kvadrola.Kvadrola"));
    return RunProgram();
}
