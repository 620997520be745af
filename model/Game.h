#pragma once
// One game at a time: the blue frame shown, the red square shrinking by 2 px
// a tick, the press that decides it. The game knows no window: each tick,
// press and command returns what the window must draw, write and change.
#include "model/GamePhase.h"
#include "model/GameSettings.h"
#include "model/GameUpdate.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// How far below the blue square's side the red square's side may be and still
// win: twice the frame's width (no win at all when negative). 64-bit, so that
// sizes from a hand-edited settings file cannot overflow.
inline qint64 WinBand(const GameSettings& settings) {
    return 2 * qint64(settings.frameWidth);
}

class Game {
public:
    // The settings are read at the moment they are needed, so a change made
    // in the settings dialog takes effect at once.
    explicit Game(const GameSettings& currentSettings) : settings(currentSettings) {}

    // The red square starts as wide as the field.
    void setFieldWidth(qint32 width) { fieldWidth = width; }

    GamePhase phase() const { return currentPhase; }
    // The red square's side, as it last was.
    qint32 redSide() const { return red; }
    // The error of the decided game in pixels: 0 to twice the frame's width
    // for a win, negative when pressed too early.
    qint32 error() const { return decidedError; }
    const QString& playerName() const { return name; }

    // The first idle tick asks for the name; the player is asked once a run.
    bool needsPlayerName() const { return currentPhase == GamePhase::Idle && name.isEmpty(); }
    // The answer of the name prompt, empty when cancelled: DefaultPlayerName stands in.
    JournalEvent settlePlayerName(const QString& answer);
    // The journal's name for a player who gave none, in every language.
    static const QString DefaultPlayerName;

    // "Новая игра": a game under way is dropped without a journal line.
    GameUpdate newGame();
    // Before the settings dialog or the help window: back to the welcome screen.
    void returnToIdle() { currentPhase = GamePhase::Idle; }

    // Each phase is tested anew, so a tick that changes the phase also does
    // the new phase's work.
    GameUpdate tick();
    // A press on the field: starts the shrinking, or decides the game by the
    // red square's side the player saw at the press, when the window knows
    // it, else by the side as it last was.
    GameUpdate press(std::optional<qint32> sideSeen = std::nullopt);
    // How many shrinking ticks are due `elapsedMs` after the shrinking began
    // and not yet played: the square follows the time, 2 px every interval,
    // even when the clock fires late.
    qint64 ticksDue(qint64 elapsedMs) const;

    // The period of the game clock outside the shrinking.
    static constexpr qint32 IdleInterval = 100;

private:
    void startShrinking(GameUpdate& update);
    void decide(GameUpdate& update, qint32 side);

    const GameSettings& settings;
    qint32 fieldWidth = 0;
    GamePhase currentPhase = GamePhase::Idle;
    qint32 red = 0;
    qint64 shrinkingTicks = 0;
    qint32 decidedError = 0;
    QString name;
};
