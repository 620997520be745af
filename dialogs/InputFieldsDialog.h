#pragma once
// A dialog of labelled, optionally masked edit fields with "OK" and "Отмена",
// laid out from the sizes of the texts it is given.
#include "ui/FixedDialog.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class InputField;

using ClickHandler = std::function<void(QObject* sender)>;

// What the dialog asks for. There are as many fields as the longest of the
// prompts, the initial texts and the masks, and at least one; an extra button
// stands beside each of the first fields that has a handler. A missing entry
// is empty: no prompt, no text, no mask, no password character, no caption.
struct InputRequest {
    QString caption;  // empty: the game's title
    QStringList prompts;
    QStringList initialTexts;
    QStringList masks;           // Qt input masks of entry positions; empty for a plain field
    QList<QChar> passwordChars;  // NUL shows the text
    QStringList buttonCaptions;
    QList<ClickHandler> buttonHandlers;
};

class InputFieldsDialog : public FixedDialog {
    Q_OBJECT
public:
    explicit InputFieldsDialog(const InputRequest& request);

    // The text of every field without its blanks at both ends, in field order.
    QStringList values() const;

private:
    // "OK" accepts once any field holds text, blanks included; otherwise it
    // asks for the data and the dialog stays open.
    void acceptFields();

    QList<InputField*> fields;
};
