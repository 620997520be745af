#pragma once
// A shown game window laid out as at start-up, over a fresh folder's history,
// with the player already named so that no prompt opens unless a test asks
// for one.
#include "game/GameWindow.h"
#include "storage/HistoryLog.h"
#include "storage/LineFiles.h"
#include "support/TempFolder.h"
#include "ui/FieldView.h"
#include "ui/TextLabel.h"

#include <gtest/gtest.h>
#include <memory>

class ShownGameWindow : public ::testing::Test {
protected:
    void SetUp() override {
        Log.createIfMissing();
        Window = std::make_unique<GameWindow>(Settings, Log);
        Window->layOutField(500, 500);
        Window->show();
        if (PlayerNamedBefore())
            Window->game().settlePlayerName(QStringLiteral("Вася"));
    }

    virtual bool PlayerNamedBefore() const { return true; }

    QStringList History() const {
        QStringList lines;
        ReadLineFile(lines, Log.path());
        return lines;
    }

    const Game& Played() const { return Window->game(); }
    const QImage& Field() const { return Window->field().picture(); }

    // F2 and the first tick (blue frame shown), then the press that starts the shrinking.
    void StartShrinking(qint32 squareSize, qint32 frameWidth, qint32 tickInterval = 50) {
        Settings = {squareSize, frameWidth, tickInterval};
        Window->newGame();
        Window->onTick();
        Window->onFieldPressed();
    }

    void Ticks(int count) {
        for (int i = 0; i < count; ++i)
            Window->onTick();
    }

    TempFolder Folder;
    GameSettings Settings{150, 5, 50};
    HistoryLog Log{Folder.Path()};
    std::unique_ptr<GameWindow> Window;
};
