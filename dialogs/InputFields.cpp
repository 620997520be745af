#include "dialogs/InputFields.h"

#include "ui/Application.h"
#include "ui/FixedDialog.h"
#include "ui/Fonts.h"
#include "ui/TextLabel.h"
#include "ui/MaskEdit.h"
#include "ui/MessageBox.h"
#include "ui/ShowModal.h"
#include "ui/WrapText.h"
#include "util/Numbers.h"
#include "util/Text.h"

#include <QPointer>
#include <QPushButton>
#include <memory>

namespace {

// The input dialog while it is open; one at a time in the process.
QPointer<QDialog> InputDialog;
// Its fields in field order, while it is open.
QList<TMaskEdit*> InputEdits;
// Whether "OK" has accepted the fields; false from the moment it is shown.
bool InputAccepted = false;

const int Gap = 8;
const int LeastFieldWidth = 200;
const int PromptWrapWidth = 700;
const int EditHeight = 21;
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

// "OK": accepted once any field holds text, blanks included.
void AcceptFields() {
    for (const TMaskEdit* edit : InputEdits)
        if (!edit->Text().isEmpty())
            InputAccepted = true;
    if (!InputAccepted) {
        ShowMessageBox(QString(), QStringLiteral("Пожалуйста, введите требуемые данные!"));
        return;
    }
    InputDialog->close();
}

// Clears the process-wide state however the call ends.
struct TOpenDialogState {
    ~TOpenDialogState() { InputEdits.clear(); }
};

}  // namespace

void InputFields(const QString& caption, const QStringList& prompts, const QStringList& initialTexts,
                 const QStringList& masks, const QList<QChar>& passwordChars,
                 const QStringList& buttonCaptions, const QList<TClickHandler>& buttonHandlers,
                 QStringList& results) {
    if (InputDialog)
        return;
    const int fieldCount = MaxOf({1, int(prompts.size()), int(initialTexts.size()), int(masks.size())});
    const int buttonCount = MinOf({fieldCount, int(buttonHandlers.size())});

    TOpenDialogState state;
    auto dialog = std::make_unique<FixedDialog>();
    dialog->setWindowTitle(caption.isEmpty() ? Application().Title() : caption);
    dialog->setFont(SansSerifFont(PointsToPixels(8)));
    InputDialog = dialog.get();

    int width = LeastFieldWidth;
    int top = Gap;
    for (int i = 0; i < fieldCount; ++i) {
        auto* label = new TextLabel(dialog.get());
        label->move(Gap, top);
        label->SetCaption(WrapText(EntryOf(prompts, i), dialog->font(), PromptWrapWidth));
        width = MaxOf({width, label->width()});

        auto* edit = new TMaskEdit(dialog.get());
        edit->setGeometry(Gap, Bottom(label) + Gap, 0, EditHeight);
        edit->SetPasswordChar(passwordChars.value(i));
        edit->SetEditMask(EntryOf(masks, i));
        edit->setText(EntryOf(initialTexts, i));
        InputEdits.append(edit);
        top = Bottom(edit) + Gap;
    }
    const int fieldWidth = width;
    for (TMaskEdit* edit : InputEdits)
        edit->resize(fieldWidth, EditHeight);

    for (int k = 0; k < buttonCount; ++k) {
        QPushButton* button = AddButton(dialog.get(), EntryOf(buttonCaptions, k), fieldWidth + 2 * Gap,
                                        InputEdits[k]->y() + EditHeight - ButtonHeight);
        if (const TClickHandler& handler = buttonHandlers[k])
            QObject::connect(button, &QPushButton::clicked, dialog.get(), [button, handler] {
                Application().Guarded([button, handler] { handler(button); });
            });
        width = MaxOf({width, button->x() + button->width() - Gap});
    }

    const int clientWidth = width + 2 * Gap;
    const int buttonsTop = Bottom(InputEdits.last()) + Gap;
    QPushButton* ok = AddButton(dialog.get(), QStringLiteral("OK"), clientWidth / 2 - ButtonWidth - 4, buttonsTop);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, dialog.get(), [] { Application().Guarded(AcceptFields); });
    QPushButton* cancel = AddButton(dialog.get(), QStringLiteral("Отмена"), clientWidth / 2 + 4, buttonsTop);
    QObject::connect(cancel, &QPushButton::clicked, dialog.get(), &QDialog::close);
    dialog->setClientSize(clientWidth, Bottom(ok) + Gap);

    dialog->setFirstFocus(InputEdits.first());
    InputAccepted = false;
    ShowModal(dialog.get());

    results.clear();
    if (InputAccepted)
        for (const TMaskEdit* edit : InputEdits)
            results.append(TrimSpaces(edit->Text()));
}

QString InputValue(const QString& caption, const QString& prompt, const QString& initialText,
                   const QString& mask, QChar passwordChar) {
    QStringList results;
    InputFields(caption, {prompt}, {initialText}, {mask}, {passwordChar}, {}, {}, results);
    return results.value(0);
}

QString AskPlayerName() {
    return InputValue(QStringLiteral("Ввод имени"), QStringLiteral("В поле ввода введите Ваше имя:"),
                      QString(), QStringLiteral(">c<ccccccccccccccccc"), QChar());
}
