/*
 * Builds the status label captions from fixed phrases, choosing the instruction by looking up the
 * game state's string in a table.
 */
#include "game/StatusTexts.h"

#include "game/GameValues.h"

#include <QHash>

namespace {

const QString LineBreak = QStringLiteral("\r");

QString Instruction(const QString& state) {
    static const QHash<QString, QString> instructions = {
        {StateIdle, QStringLiteral("Выберите действие!")},
        {StateShow, QStringLiteral("Запомните размер квадрата!")},
        {StatePlay, QStringLiteral("Укажите размер квадрата!")},
        {StateWon, QStringLiteral("Размер угадали верно! УРА!")},
        {StateLost, QStringLiteral("Вы проиграли!")},
    };
    // A state outside the table yields an empty string, so StatusText then ends right after its
    // line break.
    return instructions.value(state);
}

}  // namespace

QString StatusText(const QString& state, const QString& playerName) {
    return playerName + QStringLiteral("!") + LineBreak + Instruction(state);
}

QString KeyHint() {
    return QStringLiteral("F2 - новая игра") + LineBreak + QStringLiteral("F5 - параметры игры");
}
