#pragma once
// Everything the game paints on its field: the blue square frame, the red
// square, the welcome screen and the texts of a decided game. Each step draws
// over what the field shows; only a wipe or a red square on white clears it.
// Squares are centred on the field's width; halving truncates towards zero.
#include "model/FieldSteps.h"

class FieldView;

void PaintFieldStep(FieldView& field, const FieldStep& step);
