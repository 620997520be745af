/*
 * Composes the status labels from translated pieces, choosing the instruction by the game's phase.
 * Every translation shares the context "GameStatus", so renaming it or changing a source text
 * detaches the existing translations.
 */
#include "model/StatusTexts.h"

#include "model/Game.h"

#include <QCoreApplication>

namespace {

const QString LineBreak = QStringLiteral("\r");

QString Instruction(GamePhase phase) {
    switch (phase) {
    case GamePhase::Idle:
        return QCoreApplication::translate("GameStatus", "Выберите действие!");
    case GamePhase::ShowingFrame:
        return QCoreApplication::translate("GameStatus", "Запомните размер квадрата!");
    case GamePhase::Shrinking:
        return QCoreApplication::translate("GameStatus", "Укажите размер квадрата!",
                                           "the player is to stop the red square at the blue one's size");
    case GamePhase::Won:
        return QCoreApplication::translate("GameStatus", "Размер угадали верно! УРА!");
    case GamePhase::Lost:
        return QCoreApplication::translate("GameStatus", "Вы проиграли!");
    }
    // Reached only by a value outside the listed phases; the label then ends after the line break.
    return QString();
}

}  // namespace

QString NoPlayerText() {
    return QCoreApplication::translate("GameStatus", "Нет имени игрока!");
}

QString StatusText(GamePhase phase, const QString& playerName) {
    // For Анна in the phase Won this gives "Анна!", a CR and "Размер угадали верно! УРА!".
    return ShownPlayerName(playerName) + QStringLiteral("!") + LineBreak + Instruction(phase);
}

QString KeysHint() {
    return QCoreApplication::translate("GameStatus", "F2 - новая игра") + LineBreak +
           QCoreApplication::translate("GameStatus", "F5 - параметры игры");
}

QString ShownPlayerName(const QString& playerName) {
    // Compares the text alone, so a player who typed that very name is shown translated too.
    if (playerName == Game::DefaultPlayerName)
        return QCoreApplication::translate("GameStatus", "Игрок", "the name of a player who gave none");
    return playerName;
}
