#include "game/FieldPainter.h"

#include "model/GameTitle.h"
#include "model/StatusTexts.h"
#include "ui/FieldView.h"
#include "ui/Texts.h"
#include "util/Numbers.h"

#include <QCoreApplication>
#include <QStringList>
#include <variant>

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
    // One frame rather than nested rectangles: a frame from a hand-edited
    // settings file costs no more than the field is large, and its sides stay
    // equal on a high-density screen.
    canvas.frame(offset, offset, offset + side, offset + side, frame.frameWidth);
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

// The lines a step writes on the field, in the order it writes them; none
// for the steps that only draw.
template <typename Drawing>
QStringList Lines(const Drawing&) {
    return {};
}

QStringList Lines(const WelcomeScreen&) {
    return {QCoreApplication::translate("Field", "Добро пожаловать в игру"), GameTitle()};
}

QStringList Lines(const VictoryTexts& texts) {
    return {QCoreApplication::translate("Field", "УРА! %1,").arg(ShownPlayerName(texts.playerName)),
            QCoreApplication::translate("Field", "Вы верно угадали размер квадрата!!!")};
}

QStringList Lines(const DefeatTexts& texts) {
    return {
        QCoreApplication::translate("Field", "Увы! %1, Вы проиграли!").arg(ShownPlayerName(texts.playerName)),
        // The plural form follows the error's size; the sign stays (Qt
        // writes no negative %n).
        QCoreApplication::translate("Field", "Ошибка %1 пикселов!", "the error in pixels, signed", qAbs(texts.error))
            .arg(texts.error)};
}

void Paint(FieldView& field, const WelcomeScreen& welcome) {
    const QStringList lines = Lines(welcome);
    const int width = field.width();
    const int height = field.height();
    WriteText(field, MaxOf({0, width / 2 - 145}), 5, lines[0], Blue, FieldBackground, TextPoints);
    WriteText(field, MaxOf({0, width / 2 - 100}), MaxOf({40, height / 2 - 30}), lines[1], Red, Lime, TitlePoints);
}

void Paint(FieldView& field, const VictoryTexts& texts) {
    const QStringList lines = Lines(texts);
    WriteText(field, 5, 0, lines[0], Blue, Lime, TextPoints);
    WriteText(field, 5, 30, lines[1], Blue, Lime, TextPoints);
}

void Paint(FieldView& field, const DefeatTexts& texts) {
    const QStringList lines = Lines(texts);
    WriteText(field, 5, 0, lines[0], Black, Red, TextPoints);
    WriteText(field, 5, 30, lines[1], Black, Red, TextPoints);
}

}  // namespace

void PaintFieldStep(FieldView& field, const FieldStep& step) {
    std::visit([&field](const auto& drawing) { Paint(field, drawing); }, step);
}

QString FieldStepText(const FieldStep& step) {
    return std::visit([](const auto& drawing) { return Lines(drawing).join(QLatin1Char(' ')); }, step);
}
