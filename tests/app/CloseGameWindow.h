#pragma once
// Plays the player who closes the game window as soon as it is up. The game
// window may win the race to the first event and open its name prompt first:
// any window on top of it is cancelled, then the game window is closed.
#include <QWidget>
#include <functional>

void CloseGameWindowWhenShown(const QWidget& gameWindow, std::function<void(QWidget* game)> whileShown = {});
