#include "model/Game.h"

namespace {

// The tick that brings the red square to this side or below presses for the player.
const qint32 AutoPressSize = 10;

// The name stands on one line of the status label and of the journal: line
// breaks that reached the answer (a paste) are dropped.
QString OneLine(QString name) {
    name.remove(QLatin1Char('\r'));
    name.remove(QLatin1Char('\n'));
    return name;
}

}  // namespace

const QString Game::DefaultPlayerName = QStringLiteral("Игрок");

JournalEvent Game::settlePlayerName(const QString& answer) {
    name = OneLine(answer);
    if (name.isEmpty())
        name = DefaultPlayerName;
    return PlayerNamed{name};
}

GameUpdate Game::newGame() {
    currentPhase = GamePhase::ShowingFrame;
    GameUpdate update;
    update.field.append(WipeField{});
    return update;
}

GameUpdate Game::tick() {
    GameUpdate update;
    if (currentPhase == GamePhase::Idle) {
        update.field.append(WelcomeScreen{});
        update.status = GamePhase::Idle;
        update.showKeysHint = true;
    }
    if (currentPhase == GamePhase::ShowingFrame) {
        update.field.append(BlueFrame{settings.squareSize, settings.frameWidth});
        update.status = GamePhase::ShowingFrame;
    }
    if (currentPhase == GamePhase::Shrinking) {
        red -= 2;
        ++shrinkingTicks;
        if (red <= AutoPressSize)
            decide(update, red);
        else
            update.field.append(RedSquare{red, true});
        update.status = GamePhase::Shrinking;
    }
    if (currentPhase == GamePhase::Won) {
        update.field.append(VictoryTexts{name});
        update.status = GamePhase::Won;
    }
    if (currentPhase == GamePhase::Lost) {
        update.field.append(DefeatTexts{name, decidedError});
        update.status = GamePhase::Lost;
    }
    // Only the shrinking changes the field from one tick to the next.
    update.fieldSettled = currentPhase != GamePhase::Shrinking;
    return update;
}

GameUpdate Game::press(std::optional<qint32> sideSeen) {
    GameUpdate update;
    if (currentPhase == GamePhase::ShowingFrame)
        startShrinking(update);
    else if (currentPhase == GamePhase::Shrinking)
        decide(update, sideSeen.value_or(red));
    return update;
}

qint64 Game::ticksDue(qint64 elapsedMs) const {
    return elapsedMs / qMax(settings.tickInterval, 1) - shrinkingTicks;
}

void Game::startShrinking(GameUpdate& update) {
    update.field.append(WipeField{});
    currentPhase = GamePhase::Shrinking;
    red = fieldWidth;
    shrinkingTicks = 0;
    update.tickInterval = settings.tickInterval;
    update.pointerToWindowCorner = true;
}

// Won when the red square's edge falls on the blue band: S - band <= R <= S.
// The decided picture shows the side judged, whatever side the field had
// reached since. The arithmetic is 64-bit so that sizes from a hand-edited
// settings file cannot overflow; the error shown and logged is the 32-bit
// result.
void Game::decide(GameUpdate& update, qint32 side) {
    const qint32 square = settings.squareSize;
    update.field.append(RedSquare{side, true});
    update.field.append(BlueFrame{square, settings.frameWidth});
    if (side < square)
        update.field.append(RedSquare{side, false});
    const qint64 shortfall = qint64(square) - side;
    const qint64 band = WinBand(settings);
    if (shortfall < 0 || shortfall > band) {
        currentPhase = GamePhase::Lost;
        decidedError = qint32(shortfall > 0 ? shortfall - band : shortfall);
        update.journal.append(GameLost{decidedError});
    } else {
        currentPhase = GamePhase::Won;
        decidedError = qint32(shortfall);
        update.journal.append(GameWon{});
    }
    update.tickInterval = IdleInterval;
}
