#pragma once
#include <QFont>
#include <QString>

// The text broken at word boundaries into lines at most `width` pixels wide
// in `font`, the lines joined by CR as TextLabel shows them. A word wider than
// `width` is not broken: it stands whole on a line of its own.
QString WrapText(const QString& text, const QFont& font, int width);
