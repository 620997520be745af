/*
 * Builds fonts of the designed family and narrows them to a given width. SansSerifFont asks for
 * the family by name, so the substitutes InstallFontFallback registers step in where it is
 * missing.
 */
#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace {
const QString DesignedFamily = QStringLiteral("MS Sans Serif");
}

void InstallFontFallback() {
    QFont::insertSubstitutions(DesignedFamily, {QStringLiteral("DejaVu Sans"),
                                                QStringLiteral("Liberation Sans"),
                                                QStringLiteral("FreeSans")});
}

int PointsToPixels(int points) {
    // Adding 36, half the divisor, rounds to nearest: 14 points give 1380 / 72 = 19, where plain
    // division gives 18.
    return (points * 96 + 36) / 72;
}

QFont SansSerifFont(int pixelHeight, bool bold) {
    QFont font(DesignedFamily);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont NarrowedToFit(QFont font, const QString& text, int width) {
    const int natural = QFontMetrics(font).horizontalAdvance(text);
    if (natural <= width)
        return font;
    // A proportional first guess, then down until it fits: the widths of the
    // stretches do not follow each other evenly.
    const int lowest = QFont::UltraCondensed;
    // A text 120 px wide with room for 90 starts at stretch 75. One still too wide at the lowest
    // stretch is returned at that stretch and overruns.
    for (int stretch = std::max(lowest, 100 * width / natural); stretch >= lowest; --stretch) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}
