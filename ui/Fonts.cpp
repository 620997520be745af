#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {
const QString DesignedFamily = QStringLiteral("MS Sans Serif");
}

void InstallFontFallback() {
    QFont::insertSubstitutions(DesignedFamily, {QStringLiteral("DejaVu Sans"),
                                                QStringLiteral("Liberation Sans"),
                                                QStringLiteral("FreeSans")});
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
