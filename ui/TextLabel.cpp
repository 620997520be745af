/*
 * Shows carriage returns as line feeds, at which the label breaks its lines, while captionText
 * keeps the caption as given; a new caption or font resizes the label.
 */
#include "ui/TextLabel.h"

#include <QEvent>

TextLabel::TextLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TextLabel::setCaption(const QString& caption) {
    captionText = caption;
    QString shown = caption;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(shown);
    adjustSize();
}

void TextLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustSize();
}
