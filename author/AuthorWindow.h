#pragma once
// The hidden author window: a photograph of the author (clicks change it), a
// few words about us and the button "Исчезни!". Shift+Esc closes it as the
// button does; Esc alone does not.
#include "ui/FixedDialog.h"

class ClickableImage;
class KeyStateTable;
class QPlainTextEdit;
class QPushButton;

class AuthorWindow : public FixedDialog {
    Q_OBJECT
public:
    // Builds the window; from now on it follows the key-state table, which
    // must outlive it, for Shift+Esc.
    explicit AuthorWindow(const KeyStateTable& keys, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showPhoto();  // the one photoIndex names, made for this window's screen
    void showNextPhoto();
    void closeOnShiftEscape();

    const KeyStateTable& keys;
    ClickableImage* const photo;
    QPlainTextEdit* const biography;
    QPushButton* const closeButton;
    int photoIndex = 0;  // into the photographs, in the order they are shown
};
