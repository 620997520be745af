#include "game/FieldDrawing.h"

#include "ui/FieldView.h"
#include "ui/FillControl.h"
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

void WriteText(FieldView& field, int x, int y, const QString& text, const QColor& fontColour,
               const QColor& background, int points) {
    Canvas& canvas = field.Canvas();
    canvas.FontColor = fontColour;
    canvas.Font.setPixelSize(PointsToPixels(points));
    canvas.BrushColor = background;
    canvas.TextOut(x, y, text);
}

}  // namespace

void DrawBlueFrame(FieldView& field, qint32 squareSize, qint32 frameWidth) {
    const qint64 side = squareSize;
    const qint64 offset = SquareOffset(field, side);
    Canvas& canvas = field.Canvas();
    canvas.PenColor = Blue;
    canvas.BrushColor = FieldBackground;
    // A rectangle whose ring lies wholly beyond the field only fills it with
    // the brush, and the next one covers that again: starting at the last of
    // them gives the same pixels, and a frame from a hand-edited settings file
    // costs no more than the field is wide. Rectangles past the middle are empty.
    const qint64 ringsBeyond = std::min({-offset, offset + side - field.width(), offset + side - field.height()});
    const qint64 first = std::clamp<qint64>(ringsBeyond - 1, 0, std::max<qint64>(frameWidth - 1, 0));
    const qint64 last = std::min<qint64>(frameWidth, (side + 1) / 2);
    for (qint64 i = first; i < last; ++i)
        canvas.Rectangle(offset + i, offset + i, offset + side - i, offset + side - i);
}

void DrawRedSquare(FieldView& field, qint32 redSize, bool clear) {
    const qint64 offset = SquareOffset(field, redSize);
    if (clear)
        ClearControl(&field);
    Canvas& canvas = field.Canvas();
    canvas.PenColor = Red;
    canvas.BrushColor = canvas.PenColor;
    canvas.Rectangle(offset, offset, offset + redSize, offset + redSize);
}

void DrawWelcomeScreen(FieldView& field, const QString& title) {
    const int width = field.width();
    const int height = field.height();
    WriteText(field, MaxOf({0, width / 2 - 145}), 5, QStringLiteral("Добро пожаловать в игру"), Blue,
              FieldBackground, TextPoints);
    WriteText(field, MaxOf({0, width / 2 - 100}), MaxOf({40, height / 2 - 30}), title, Red, Lime,
              TitlePoints);
}

void DrawVictoryTexts(FieldView& field, const QString& playerName) {
    WriteText(field, 5, 0, QStringLiteral("УРА! %1,").arg(playerName), Blue, Lime, TextPoints);
    WriteText(field, 5, 30, QStringLiteral("Вы верно угадали размер квадрата!!!"), Blue, Lime, TextPoints);
}

void DrawDefeatTexts(FieldView& field, const QString& playerName, qint32 error) {
    WriteText(field, 5, 0, QStringLiteral("Увы! %1, Вы проиграли!").arg(playerName), Black, Red, TextPoints);
    WriteText(field, 5, 30, QStringLiteral("Ошибка %1 пикселов!").arg(error), Black, Red, TextPoints);
}
