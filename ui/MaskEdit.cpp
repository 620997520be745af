#include "ui/MaskEdit.h"

#include <limits>

namespace {
const QChar Unfilled = QLatin1Char('_');
}

TMaskEdit::TMaskEdit(QWidget* parent) : QLineEdit(parent) {
    // A plain field takes text of any length; a mask limits it by its positions.
    setMaxLength(std::numeric_limits<int>::max());
    // Every way the line edit can change its text (typing, pasting, cutting,
    // dropping, input methods, the context menu) ends here, so the mask holds
    // whichever path the change took.
    connect(this, &QLineEdit::textChanged, this, [this] { Normalize(); });
}

void TMaskEdit::SetPasswordChar(QChar passwordChar) {
    if (passwordChar.isNull()) {
        setEchoMode(QLineEdit::Normal);
        setStyleSheet(QString());
    } else {
        setEchoMode(QLineEdit::Password);
        setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                          .arg(passwordChar.unicode()));
    }
}

void TMaskEdit::SetEditMask(const QString& mask) {
    Positions.clear();
    TLetterCase letterCase = TLetterCase::AsTyped;
    for (QChar maskChar : mask) {
        if (maskChar == QLatin1Char('>'))
            letterCase = TLetterCase::Upper;
        else if (maskChar == QLatin1Char('<'))
            letterCase = TLetterCase::Lower;
        else
            Positions.append(letterCase);
    }
    Normalize();
}

void TMaskEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // A masked field entered from the keyboard puts the caret on its first
    // unfilled position instead of selecting everything, so the "_" stay in
    // sight.
    if (Masked() && hasSelectedText())
        setCursorPosition(qMax(0, int(text().indexOf(Unfilled))));
}

QString TMaskEdit::Text() const {
    QString shown = text();
    if (Masked())
        shown.replace(Unfilled, QLatin1Char(' '));
    return shown;
}

void TMaskEdit::Normalize() {
    if (!Masked())
        return;
    int caret = cursorPosition();
    const QString shaped = Shaped(text(), caret);
    if (shaped == text())
        return;
    setText(shaped);
    setCursorPosition(caret);
}

// The line edit inserts, so a change may leave the text longer or shorter
// than the mask. Unfilled positions at the end make room first; what still
// does not fit is cut from the text just typed, before the caret, as a plain
// field cuts what exceeds its length. A short text is padded with unfilled
// positions. Letters then take the case of their position.
QString TMaskEdit::Shaped(QString shown, int& caret) const {
    const int size = int(Positions.size());
    while (shown.size() > size && caret < shown.size() && shown.endsWith(Unfilled))
        shown.chop(1);
    if (shown.size() > size) {
        const int overflow = int(shown.size()) - size;
        const int from = qMax(0, caret - overflow);
        shown.remove(from, overflow);
        caret = from;
    }
    while (shown.size() < size)
        shown.append(Unfilled);
    for (int i = 0; i < size; ++i) {
        if (Positions[i] == TLetterCase::Upper)
            shown[i] = shown[i].toUpper();
        else if (Positions[i] == TLetterCase::Lower)
            shown[i] = shown[i].toLower();
    }
    caret = qBound(0, caret, size);
    return shown;
}
