#pragma once
// Asking the player for texts with a dialog built at the moment it is needed;
// one such dialog at a time in the process.
#include "dialogs/InputFieldsDialog.h"

// Shows the dialog and returns when it has closed. After "OK" `results` holds
// the trimmed text of every field; otherwise it is empty. While another input
// dialog is open the call returns at once and leaves `results` untouched.
void InputFields(const InputRequest& request, QStringList& results);

// The one-field form: the field's trimmed text, or empty when not accepted.
QString InputValue(const QString& caption, const QString& prompt, const QString& initialText, const QString& mask,
                   QChar passwordChar);

// Asks for the player's name ("Ввод имени"): up to 18 characters, a letter in
// the first position in upper case, the others in lower case. Empty when
// cancelled.
QString AskPlayerName();
