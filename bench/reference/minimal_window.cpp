// The yardstick for bench_startup: the least a Qt Widgets program does to put
// one 400 x 300 window on screen, reporting its first paint as the game does.
// With --with-text the window also shows one line of text, which brings in
// the font system that every window with text pays for.
#include "ui/FirstPaintReport.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    const bool withText = argc > 1 && std::strcmp(argv[1], "--with-text") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.resize(400, 300);
    if (withText)
        new QLabel(QStringLiteral("Квадрола"), &window);
    ReportFirstPaint(&window);
    window.show();
    return QApplication::exec();
}
