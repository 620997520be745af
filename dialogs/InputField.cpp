#include "dialogs/InputField.h"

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
