#include "dialogs/NamePrompt.h"

#include "ui/TextLabel.h"
#include "ui/Texts.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

namespace {

const QString NameMask = QStringLiteral(">x<xxxxxxxxxxxxxxxxx;_");
const QChar Unfilled = NameMask.back();

const int Gap = 8;
const int LeastFieldWidth = 200;
const int FieldHeight = 21;
const int ButtonWidth = 75;
const int ButtonHeight = 25;

int Bottom(const QWidget* control) {
    return control->y() + control->height();
}

QPushButton* AddButton(QDialog* dialog, const QString& caption, int left, int top) {
    auto* button = new QPushButton(caption, dialog);
    button->setGeometry(left, top, ButtonWidth, ButtonHeight);
    return button;
}

bool NamePromptOpen() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* window) {
        return qobject_cast<const NamePrompt*>(window) && window->isVisible();
    });
}

}  // namespace

NameField::NameField(QWidget* parent) : QLineEdit(parent) {
    setInputMask(NameMask);
}

QString NameField::value() const {
    // text() drops the unfilled positions.
    return displayText().replace(Unfilled, QLatin1Char(' '));
}

int NameField::filledEnd() const {
    const QString shown = displayText();
    int end = int(shown.size());
    while (end > 0 && shown[end - 1] == Unfilled)
        --end;
    return end;
}

void NameField::keepCaretInFilledPart() {
    const int end = filledEnd();
    if (hasSelectedText() ? selectionStart() >= end : cursorPosition() > end)
        setCursorPosition(end);
}

void NameField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Entered from the keyboard, Qt puts the caret on the first position;
    // typing goes on behind what the field holds instead.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        setCursorPosition(filledEnd());
    else
        keepCaretInFilledPart();
}

void NameField::keyPressEvent(QKeyEvent* event) {
    const bool typing = !event->text().isEmpty() && event->text().front().category() != QChar::Other_Control;
    QLineEdit::keyPressEvent(event);
    if (!typing)
        keepCaretInFilledPart();
}

void NameField::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    keepCaretInFilledPart();
}

void NameField::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    keepCaretInFilledPart();
}

void NameField::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    keepCaretInFilledPart();
}

NamePrompt::NamePrompt() {
    setWindowTitle(tr("Ввод имени", "the name prompt's caption"));
    setFont(SansSerifFont(PointsToPixels(8)));

    auto* label = new TextLabel(this);
    label->move(Gap, Gap);
    label->setCaption(tr("В поле ввода введите Ваше имя:"));
    const int width = MaxOf({LeastFieldWidth, label->width()});
    field = new NameField(this);
    field->setGeometry(Gap, Bottom(label) + Gap, width, FieldHeight);
    // A screen reader names the field by its prompt.
    label->setBuddy(field);

    const int clientWidth = width + 2 * Gap;
    const int buttonsTop = Bottom(field) + Gap;
    QPushButton* ok = AddButton(this, tr("OK"), clientWidth / 2 - ButtonWidth - 4, buttonsTop);
    ok->setDefault(true);
    // The field is never empty, so "OK" always accepts.
    connect(ok, &QPushButton::clicked, this, &NamePrompt::accept);
    QPushButton* cancel = AddButton(this, tr("Отмена"), clientWidth / 2 + 4, buttonsTop);
    connect(cancel, &QPushButton::clicked, this, &NamePrompt::reject);
    setClientSize(clientWidth, Bottom(ok) + Gap);
    setFirstFocus(field);
}

QString NamePrompt::name() const {
    return TrimSpaces(field->value());
}

QString AskPlayerName() {
    if (NamePromptOpen())
        return {};
    NamePrompt prompt;
    return prompt.exec() == QDialog::Accepted ? prompt.name() : QString();
}
