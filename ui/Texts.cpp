#include "ui/Texts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStringList>
#include <functional>

namespace {
#ifdef _WIN32
// Windows's own "MS Sans Serif" is a bitmap font of a few sizes that does not
// scale with the screen; its TrueType twin has its metrics and does, and
// Tahoma, which every Windows has (Wine too), stands in where it is missing.
const QString DesignedFamily = QStringLiteral("Microsoft Sans Serif");
const QStringList StandIns = {QStringLiteral("Tahoma"), QStringLiteral("Segoe UI")};
#else
const QString DesignedFamily = QStringLiteral("MS Sans Serif");
const QStringList StandIns = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                              QStringLiteral("FreeSans")};
#endif
}  // namespace

void InstallFontFallback() {
    QFont::insertSubstitutions(DesignedFamily, StandIns);
#ifdef _WIN32
    // The windows that set no font of their own (the statistics, the message
    // boxes) keep the system's size in the same face: Windows's default
    // dialog font may be missing, and figures would then be drawn in a serif
    // face unlike their labels.
    QFont font = QGuiApplication::font();
    font.setFamily(DesignedFamily);
    QGuiApplication::setFont(font);
#endif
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
