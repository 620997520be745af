#pragma once
// A shown game window laid out as at start-up, over a fresh folder's journal,
// with the player already named so that no prompt opens unless a test asks
// for one.
#include "game/GameWindow.h"
#include "storage/Journal.h"
#include "storage/LineFiles.h"
#include "support/TempFolder.h"
#include "ui/FieldView.h"
#include "ui/TextLabel.h"

#include <gtest/gtest.h>
#include <memory>

class ShownGameWindow : public ::testing::Test {
protected:
    void SetUp() override {
        journal.createIfMissing();
        window = std::make_unique<GameWindow>(settings, journal);
        window->layOutField(500, 500);
        window->show();
        if (playerNamedBefore())
            window->game().settlePlayerName(QStringLiteral("Вася"));
    }

    virtual bool playerNamedBefore() const { return true; }

    QStringList journalLines() const {
        QStringList lines;
        ReadLineFile(lines, journal.path());
        return lines;
    }

    const Game& played() const { return window->game(); }
    const QImage& fieldPicture() const { return window->field().picture(); }

    // F2 and the first tick (blue frame shown), then the press that starts the shrinking.
    void startShrinking(qint32 squareSize, qint32 frameWidth, qint32 tickInterval = 50) {
        settings = {squareSize, frameWidth, tickInterval};
        window->newGame();
        window->onTick();
        window->onFieldPressed();
    }

    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            window->onTick();
    }

    TempFolder folder;
    GameSettings settings{150, 5, 50};
    Journal journal{folder.path()};
    std::unique_ptr<GameWindow> window;
};
