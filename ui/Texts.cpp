#include "ui/Texts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <functional>

namespace {
const QString DesignedFamily = QStringLiteral("MS Sans Serif");
}

void InstallFontFallback() {
    QFont::insertSubstitutions(
        DesignedFamily, {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("FreeSans")});
}

int PointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}

QFont SansSerifFont(int pixelHeight, bool bold) {
    QFont font(DesignedFamily);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

namespace {

// The widest stretch from 100 % down to `narrowest` at which `fits` holds, in
// a few tries (narrower never fits worse); `narrowest` when none does.
int WidestFittingStretch(int narrowest, const std::function<bool(int)>& fits) {
    if (fits(QFont::Unstretched))
        return QFont::Unstretched;
    int tooWide = QFont::Unstretched;
    int widestFitting = narrowest;
    while (tooWide - widestFitting > 1) {
        const int middle = (tooWide + widestFitting) / 2;
        if (fits(middle))
            widestFitting = middle;
        else
            tooWide = middle;
    }
    return widestFitting;
}

}  // namespace

QFont NarrowedToFit(QFont font, const QString& text, int width, int narrowest) {
    if (QFontMetrics(font).horizontalAdvance(text) <= width)
        return font;
    font.setStretch(WidestFittingStretch(narrowest, [&](int stretch) {
        font.setStretch(stretch);
        return QFontMetrics(font).horizontalAdvance(text) <= width;
    }));
    return font;
}

void FitCaption(QLabel* label, int width) {
    const int narrowestReadable = 70;
    QFont font = label->font();
    const int stretch = WidestFittingStretch(narrowestReadable, [&](int tried) {
        font.setStretch(tried);
        label->setFont(font);
        label->adjustSize();
        return label->width() <= width;
    });
    font.setStretch(stretch);
    label->setFont(font);
    label->adjustSize();
}

namespace {
// A hint stays up as long as the pointer rests on its control, for all practical purposes.
const int HintShownMs = 1000000;
}  // namespace

void SetHint(QWidget* control, const QString& hint) {
    control->setToolTip(hint);
    control->setToolTipDuration(HintShownMs);
}
