#include "ui/FitCaption.h"

namespace {
// Narrower than this the letters get too cramped to read; the caption then
// runs past its room instead.
const int NarrowestStretch = 70;
}

void FitCaption(QLabel* label, int width) {
    QFont font = label->font();
    for (int stretch = QFont::Unstretched; stretch >= NarrowestStretch; --stretch) {
        font.setStretch(stretch);
        label->setFont(font);
        label->adjustSize();
        if (label->width() <= width)
            return;
    }
}
