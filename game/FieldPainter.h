#pragma once
// Everything the game paints on its field: the blue square frame, the red
// square, the welcome screen and the texts of a decided game. Each step draws
// over what the field shows; only a wipe or a red square on white clears it.
// Squares are centred on the field's width; halving truncates towards zero.
#include "model/FieldSteps.h"

#include <QString>

class FieldView;

void PaintFieldStep(FieldView& field, const FieldStep& step);

// The words a step writes on the field as one line, for a screen reader;
// empty for the steps that only draw.
QString FieldStepText(const FieldStep& step);
