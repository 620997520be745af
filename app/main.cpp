// Program entry: the command line is not read.
#include "app/DisplayCheck.h"
#include "app/Program.h"
#include "sys/Process.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    IgnoreFileSizeLimitSignal();
    if (const QString missing = MissingDisplayMessage(); !missing.isEmpty()) {
        std::fprintf(stderr, "%s\n", missing.toUtf8().constData());
        return 1;
    }
    QApplication app(argc, argv);
    return RunProgram();
}
