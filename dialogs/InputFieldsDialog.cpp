/*
 * Builds an input dialog from a request at run time and reads it back. The constructor stacks a
 * label and a field per entry, tracking the widest label, then places the optional side buttons,
 * and last OK and Cancel under the fields. acceptFields() decides whether OK may close the dialog,
 * and values() gives the trimmed texts in field order.
 */
#include "dialogs/InputFieldsDialog.h"

#include "dialogs/InputField.h"
#include "model/GameTitle.h"
#include "ui/ErrorGuard.h"
#include "ui/Fonts.h"
#include "ui/MessageBox.h"
#include "ui/TextLabel.h"
#include "ui/WrapText.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include <QPushButton>

namespace {

const int Gap = 8;
const int LeastFieldWidth = 200;
const int PromptWrapWidth = 700;
const int FieldHeight = 21;
const int ButtonWidth = 75;
const int ButtonHeight = 25;

QString EntryOf(const QStringList& list, int index) {
    return index < list.size() ? list[index] : QString();
}

int Bottom(const QWidget* control) {
    return control->y() + control->height();
}

QPushButton* AddButton(QDialog* dialog, const QString& caption, int left, int top) {
    auto* button = new QPushButton(caption, dialog);
    button->setGeometry(left, top, ButtonWidth, ButtonHeight);
    return button;
}

}  // namespace

InputFieldsDialog::InputFieldsDialog(const InputRequest& request) {
    // The longest list sets the number of fields, and EntryOf() fills the shorter ones with empty
    // strings: two prompts and three masks give three fields, the last without a prompt. At least
    // one field is made, so first() and last() below are valid.
    const int fieldCount =
        MaxOf({1, int(request.prompts.size()), int(request.initialTexts.size()), int(request.masks.size())});
    const int buttonCount = MinOf({fieldCount, int(request.buttonHandlers.size())});

    setWindowTitle(request.caption.isEmpty() ? GameTitle() : request.caption);
    setFont(SansSerifFont(PointsToPixels(8)));

    int width = LeastFieldWidth;
    int top = Gap;
    for (int i = 0; i < fieldCount; ++i) {
        auto* label = new TextLabel(this);
        label->move(Gap, top);
        label->setCaption(WrapText(EntryOf(request.prompts, i), font(), PromptWrapWidth));
        width = MaxOf({width, label->width()});

        auto* field = new InputField(EntryOf(request.masks, i), request.passwordChars.value(i),
                                     EntryOf(request.initialTexts, i), this);
        // The width stays 0 until all labels are measured; the loop below then gives every field
        // the same one.
        field->setGeometry(Gap, Bottom(label) + Gap, 0, FieldHeight);
        // A screen reader names the field by its prompt.
        label->setBuddy(field);
        fields.append(field);
        top = Bottom(field) + Gap;
    }
    // Kept apart because width may still grow to make room for the side buttons.
    const int fieldWidth = width;
    for (InputField* field : fields)
        field->resize(fieldWidth, FieldHeight);

    for (int k = 0; k < buttonCount; ++k) {
        QPushButton* button = AddButton(this, EntryOf(request.buttonCaptions, k), fieldWidth + 2 * Gap,
                                        fields[k]->y() + FieldHeight - ButtonHeight);
        // A button with an empty handler is shown but does nothing. The lambda holds its own copy
        // of the handler, so it does not depend on the request.
        if (const ClickHandler& handler = request.buttonHandlers[k])
            connect(button, &QPushButton::clicked, this,
                    [button, handler] { Guarded([button, handler] { handler(button); }); });
        // Leaves one Gap to the right of the button: with fields 200 wide it spans 216 to 291,
        // width becomes 283 and the client width 299.
        width = MaxOf({width, button->x() + button->width() - Gap});
    }

    const int clientWidth = width + 2 * Gap;
    const int buttonsTop = Bottom(fields.last()) + Gap;
    // OK and Cancel sit 8 pixels apart around the middle: in a client width of 216 they span 29 to
    // 104 and 112 to 187.
    QPushButton* ok = AddButton(this, tr("OK"), clientWidth / 2 - ButtonWidth - 4, buttonsTop);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, Handler(this, &InputFieldsDialog::acceptFields));
    QPushButton* cancel = AddButton(this, tr("Отмена"), clientWidth / 2 + 4, buttonsTop);
    connect(cancel, &QPushButton::clicked, this, &InputFieldsDialog::reject);
    setClientSize(clientWidth, Bottom(ok) + Gap);
    setFirstFocus(fields.first());
}

QStringList InputFieldsDialog::values() const {
    QStringList values;
    for (const InputField* field : fields)
        values.append(TrimSpaces(field->value()));
    return values;
}

// One non-empty field is enough. The test is on untrimmed text, so a masked field passes even with
// nothing typed; with plain fields all empty, the message appears and the dialog stays open.
void InputFieldsDialog::acceptFields() {
    for (const InputField* field : fields) {
        if (!field->value().isEmpty()) {
            accept();
            return;
        }
    }
    ShowMessageBox(QString(), tr("Пожалуйста, введите требуемые данные!"));
}
