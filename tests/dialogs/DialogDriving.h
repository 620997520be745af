#pragma once
// Driving the dialogs the way a user does, for tests.
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// Types the text into the control one key at a time, any alphabet.
void TypeText(QWidget* control, const QString& text);

// Every message box that shows while the watch lives is recorded and closed
// with its OK button.
class MessageBoxWatch {
public:
    MessageBoxWatch();
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
    };
    QList<Seen> boxes;

private:
    QTimer poll;
};
