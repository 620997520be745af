#pragma once
// A shown game window over a fresh folder, with the player already named so
// that no prompt opens unless a test asks for one.
#include "support/TempFolder.h"
#include "game/GameValues.h"
#include "game/TForm2.h"
#include "storage/LineFiles.h"
#include "ui/TextLabel.h"
#include "ui/Timer.h"

#include <gtest/gtest.h>
#include <memory>

class GameWindow : public ::testing::Test {
protected:
    void SetUp() override {
        Form = std::make_unique<TForm2>();
        Form->show();
        PlayerName = QStringLiteral("Вася");
    }

    QStringList History() const {
        QStringList lines;
        ReadLineFile(lines, HistoryPath);
        return lines;
    }

    // F2 and the first tick (blue frame shown), then the click that starts the shrinking.
    void StartShrinking(qint32 squareSize, qint32 frameWidth, qint32 tickInterval = 50) {
        SquareSize = squareSize;
        FrameWidth = frameWidth;
        TickInterval = tickInterval;
        Form->N2Click();
        Form->Timer1Timer();
        Form->Label1MouseDown();
    }

    void Ticks(int count) {
        for (int i = 0; i < count; ++i)
            Form->Timer1Timer();
    }

    TempFolder Folder;
    std::unique_ptr<TForm2> Form;
};
