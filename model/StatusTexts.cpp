#include "model/StatusTexts.h"

namespace {

const QString LineBreak = QStringLiteral("\r");

QString Instruction(GamePhase phase) {
    switch (phase) {
    case GamePhase::Idle:
        return QStringLiteral("Выберите действие!");
    case GamePhase::ShowingFrame:
        return QStringLiteral("Запомните размер квадрата!");
    case GamePhase::Shrinking:
        return QStringLiteral("Укажите размер квадрата!");
    case GamePhase::Won:
        return QStringLiteral("Размер угадали верно! УРА!");
    case GamePhase::Lost:
        return QStringLiteral("Вы проиграли!");
    }
    return QString();
}

}  // namespace

QString StatusText(GamePhase phase, const QString& playerName) {
    return playerName + QStringLiteral("!") + LineBreak + Instruction(phase);
}

QString KeysHint() {
    return QStringLiteral("F2 - новая игра") + LineBreak + QStringLiteral("F5 - параметры игры");
}
