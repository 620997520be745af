#include "ui/Hint.h"

#include "ui/Application.h"

void SetHint(QWidget* control, const QString& hint) {
    control->setToolTip(hint);
    control->setToolTipDuration(Application().HintHidePause());
}
