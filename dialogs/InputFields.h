#pragma once
// A modal dialog of labelled, optionally masked edit fields built at the
// moment it is needed; one at a time in the process.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

using TClickHandler = std::function<void(QObject* sender)>;

// Shows the dialog and returns when it has closed. After "OK" `results` holds
// the trimmed text of every field; otherwise it is empty. While another input
// dialog is open the call returns at once and leaves `results` untouched.
void InputFields(const QString& caption, const QStringList& prompts, const QStringList& initialTexts,
                 const QStringList& masks, const QList<QChar>& passwordChars,
                 const QStringList& buttonCaptions, const QList<TClickHandler>& buttonHandlers,
                 QStringList& results);

// The one-field form: the field's trimmed text, or empty when not accepted.
QString InputValue(const QString& caption, const QString& prompt, const QString& initialText,
                   const QString& mask, QChar passwordChar);

// Asks for the player's name ("Ввод имени"); empty when cancelled.
QString AskPlayerName();
