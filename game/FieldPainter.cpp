#include "game/FieldPainter.h"

#include "model/GameTitle.h"
#include "ui/FieldView.h"
#include "ui/Fonts.h"
#include "util/Numbers.h"

#include <algorithm>

namespace {

const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Lime(0, 255, 0);
const QColor Black(0, 0, 0);
const QColor FieldBackground(255, 255, 255);

const int TextPoints = 18;
const int TitlePoints = 40;

// Left and top of a square of the given side centred on the field's width.
qint64 SquareOffset(const FieldView& field, qint64 side) {
    return (field.width() - side) / 2;
}

void WriteText(FieldView& field, int x, int y, const QString& text, const QColor& fontColour, const QColor& background,
               int points) {
    Canvas& canvas = field.canvas();
    canvas.fontColor = fontColour;
    canvas.font.setPixelSize(PointsToPixels(points));
    canvas.brushColor = background;
    canvas.textOut(x, y, text);
}

void Paint(FieldView& field, const BlueFrame& frame) {
    const qint64 side = frame.squareSize;
    const qint64 offset = SquareOffset(field, side);
    Canvas& canvas = field.canvas();
    canvas.penColor = Blue;
    canvas.brushColor = FieldBackground;
    // A rectangle whose ring lies wholly beyond the field only fills it with
    // the brush, and the next one covers that again: starting at the last of
    // them gives the same pixels, and a frame from a hand-edited settings file
    // costs no more than the field is wide. Rectangles past the middle are empty.
    const qint64 ringsBeyond = std::min({-offset, offset + side - field.width(), offset + side - field.height()});
    const qint64 first = std::clamp<qint64>(ringsBeyond - 1, 0, std::max<qint64>(frame.frameWidth - 1, 0));
    const qint64 last = std::min<qint64>(frame.frameWidth, (side + 1) / 2);
    for (qint64 i = first; i < last; ++i)
        canvas.rectangle(offset + i, offset + i, offset + side - i, offset + side - i);
}

void Paint(FieldView& field, const RedSquare& square) {
    const qint64 offset = SquareOffset(field, square.side);
    if (square.onWhite) {
        field.whiteWithSquare(offset, offset, offset + square.side, offset + square.side, Red);
        return;
    }
    Canvas& canvas = field.canvas();
    canvas.penColor = Red;
    canvas.brushColor = canvas.penColor;
    canvas.rectangle(offset, offset, offset + square.side, offset + square.side);
}

void Paint(FieldView& field, const WipeField&) {
    field.wipe();
}

void Paint(FieldView& field, const WelcomeScreen&) {
    const int width = field.width();
    const int height = field.height();
    WriteText(field, MaxOf({0, width / 2 - 145}), 5, QStringLiteral("Добро пожаловать в игру"), Blue, FieldBackground,
              TextPoints);
    WriteText(field, MaxOf({0, width / 2 - 100}), MaxOf({40, height / 2 - 30}), GameTitle, Red, Lime, TitlePoints);
}

void Paint(FieldView& field, const VictoryTexts& texts) {
    WriteText(field, 5, 0, QStringLiteral("УРА! %1,").arg(texts.playerName), Blue, Lime, TextPoints);
    WriteText(field, 5, 30, QStringLiteral("Вы верно угадали размер квадрата!!!"), Blue, Lime, TextPoints);
}

void Paint(FieldView& field, const DefeatTexts& texts) {
    WriteText(field, 5, 0, QStringLiteral("Увы! %1, Вы проиграли!").arg(texts.playerName), Black, Red, TextPoints);
    WriteText(field, 5, 30, QStringLiteral("Ошибка %1 пикселов!").arg(texts.error), Black, Red, TextPoints);
}

}  // namespace

void PaintFieldStep(FieldView& field, const FieldStep& step) {
    std::visit([&field](const auto& drawing) { Paint(field, drawing); }, step);
}
