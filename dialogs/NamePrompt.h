#pragma once
// The name prompt ("Ввод имени"): one field for the player's name, shaped by
// a mask, with "OK" and "Отмена", laid out from the sizes of its texts and
// built at the moment it is needed.
#include "ui/FixedDialog.h"

#include <QLineEdit>
#include <QString>

// The name field: up to 18 positions, a letter in the first one in upper
// case, the others in lower case.
class NameField : public QLineEdit {
    Q_OBJECT
public:
    explicit NameField(QWidget* parent = nullptr);

    // All the positions in order, the unfilled ones (and a typed blank
    // character) as blanks, so it is never empty.
    QString value() const;

protected:
    // Letters typed into the unfilled end would land far from the rest, in
    // the wrong case, or past the last position and be lost. So a click, a
    // move or a focus that leaves the caret there puts it on the first
    // unfilled position; typing never moves it back, so a typed blank
    // character stays where it was typed.
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int filledEnd() const;
    void keepCaretInFilledPart();
};

class NamePrompt : public FixedDialog {
    Q_OBJECT
public:
    NamePrompt();

    // The name without its blanks at both ends.
    QString name() const;

private:
    NameField* field;
};

// Shows the name prompt and returns when it has closed: the name after "OK",
// empty otherwise. While a name prompt is open the call returns empty at once.
QString AskPlayerName();
