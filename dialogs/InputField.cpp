#include "dialogs/InputField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <limits>

InputField::InputField(const QString& mask, QChar passwordChar, const QString& text, QWidget* parent)
    : QLineEdit(parent) {
    if (!passwordChar.isNull()) {
        setEchoMode(QLineEdit::Password);
        setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(passwordChar.unicode()));
    }
    // A mask limits the field by its positions; a plain field takes text of
    // any length.
    if (mask.isEmpty())
        setMaxLength(std::numeric_limits<int>::max());
    else
        setInputMask(mask);
    setText(text);
    keepCaretInFilledPart();
}

QString InputField::value() const {
    if (!masked())
        return text();
    // text() drops the unfilled positions.
    return positions().replace(inputMask().back(), QLatin1Char(' '));
}

QString InputField::positions() const {
    // displayText() shows password characters in a password field; the text
    // the input method sees is the field's own.
    return inputMethodQuery(Qt::ImSurroundingText).toString();
}

int InputField::filledEnd() const {
    const QString shown = positions();
    const QChar blank = inputMask().back();
    int end = int(shown.size());
    while (end > 0 && shown[end - 1] == blank)
        --end;
    return end;
}

void InputField::keepCaretInFilledPart() {
    if (!masked())
        return;
    const int end = filledEnd();
    if (hasSelectedText() ? selectionStart() >= end : cursorPosition() > end)
        setCursorPosition(end);
}

void InputField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Entered from the keyboard, Qt puts the caret on the first position;
    // typing goes on behind what the field holds instead.
    const Qt::FocusReason reason = event->reason();
    if (masked() &&
        (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason))
        setCursorPosition(filledEnd());
    else
        keepCaretInFilledPart();
}

void InputField::keyPressEvent(QKeyEvent* event) {
    const bool typing = !event->text().isEmpty() && event->text().front().category() != QChar::Other_Control;
    QLineEdit::keyPressEvent(event);
    if (!typing)
        keepCaretInFilledPart();
}

void InputField::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    keepCaretInFilledPart();
}

void InputField::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    keepCaretInFilledPart();
}

void InputField::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    keepCaretInFilledPart();
}
