/*
 * Lets Qt's text layout choose the line breaks, then copies each line out of the source text.
 */
#include "ui/WrapText.h"

#include <QStringList>
#include <QTextLayout>

QString WrapText(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the line's start and length are read, since it decides how
        // much text the line takes.
        line.setLineWidth(width);
        QString part = text.mid(line.textStart(), line.textLength());
        // The blank a line was broken at belongs to neither line.
        while (part.endsWith(QLatin1Char(' ')))
            part.chop(1);
        lines.append(part);
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\r'));
}
