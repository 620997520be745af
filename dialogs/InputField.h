#pragma once
// An edit field of the input dialog: a plain line edit of any length, or one
// shaped by a Qt input mask made of entry positions only.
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

protected:
    // Letters typed into the unfilled end of a masked field would land far
    // from the rest, in the wrong case, or past the last position and be
    // lost. So a click, a move or a focus that leaves the caret there puts it
    // on the first unfilled position; typing never moves it back, so a typed
    // blank character stays where it was typed.
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool masked() const { return !inputMask().isEmpty(); }
    // The masked field's positions with the unfilled ones as the mask's blank
    // character, whatever the echo mode.
    QString positions() const;
    int filledEnd() const;
    void keepCaretInFilledPart();
};
