#include "ui/Hint.h"

namespace {
// A hint stays up as long as the pointer rests on its control, for all practical purposes.
const int HintShownMs = 1000000;
}  // namespace

void SetHint(QWidget* control, const QString& hint) {
    control->setToolTip(hint);
    control->setToolTipDuration(HintShownMs);
}
