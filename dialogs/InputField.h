#pragma once
// An edit field of the input dialog: a plain line edit of any length, or one
// shaped by a Qt input mask (the program's masks have no literal characters).
#include <QLineEdit>

class InputField : public QLineEdit {
    Q_OBJECT
public:
    // An empty mask gives a plain field; a NUL password character shows the
    // text itself.
    InputField(const QString& mask, QChar passwordChar, const QString& text, QWidget* parent = nullptr);

    // The field as the dialog reads it. A masked field reads as all its
    // positions in order, the unfilled ones (and a typed blank character) as
    // blanks, so it is never empty; a plain field reads as typed.
    QString value() const;

private:
    bool masked() const { return !inputMask().isEmpty(); }
    // The masked field's positions with the unfilled ones as the mask's blank
    // character, whatever the echo mode.
    QString positions() const;
};
