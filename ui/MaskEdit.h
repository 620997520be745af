#pragma once
// An edit field with an optional edit mask. Understood mask characters:
// "c" one position that takes any character and may stay unfilled;
// ">" letters in the positions that follow are upper case, until a "<";
// "<" letters in the positions that follow are lower case, until a ">".
// Any other mask character also stands for one position, like "c".
// Unfilled positions show as "_" and read as blanks (a typed "_" too), so a
// masked field reads as its full number of positions and never as empty.
// With an empty mask it is a plain edit field.
#include <QLineEdit>
#include <QList>

class TMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TMaskEdit(QWidget* parent = nullptr);

    // The character shown for every typed one; NUL shows the text itself.
    void SetPasswordChar(QChar passwordChar);
    void SetEditMask(const QString& mask);

    // The field as its owner reads it: for a masked field every position in
    // order, unfilled ones as blanks; otherwise the text as typed. (setText()
    // fills a masked field from the first position.)
    QString Text() const;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    enum class TLetterCase { AsTyped, Upper, Lower };

    bool Masked() const { return !Positions.isEmpty(); }
    // Brings whatever the line edit now holds back to the mask's shape.
    void Normalize();
    QString Shaped(QString shown, int& caret) const;

    QList<TLetterCase> Positions;
};
