// Suites of windows run headless with one Qt widgets application.
#include "ui/Texts.h"

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontFallback();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
