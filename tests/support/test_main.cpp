// Every suite runs headless with one Qt application, titled as the game is.
#include "ui/Application.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Application().Initialize();
    Application().SetTitle(QStringLiteral("Квадрола"));
    InstallFontFallback();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
