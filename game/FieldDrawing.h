#pragma once
// Everything the game paints on its field: the blue square frame, the red
// square, the welcome screen and the texts of a decided game. Each operation
// draws over what the field shows; only DrawRedSquare with `clear` wipes it.
// Squares are centred on the field's width; halving truncates towards zero.
#include <QString>
#include <QtGlobal>

class FieldView;

// A blue band `frameWidth` pixels thick around a white inside, outer side `squareSize`.
void DrawBlueFrame(FieldView& field, qint32 squareSize, qint32 frameWidth);
// A solid red square of side `redSize`, on a white field when `clear`.
void DrawRedSquare(FieldView& field, qint32 redSize, bool clear);

void DrawWelcomeScreen(FieldView& field, const QString& title);
void DrawVictoryTexts(FieldView& field, const QString& playerName);
void DrawDefeatTexts(FieldView& field, const QString& playerName, qint32 error);
