#pragma once
// A dialog window with a fixed frame and only the close button in its title
// bar, centred on the screen whenever it is shown. Esc means nothing here;
// the close button and Alt+F4 close it as the forms' cancel buttons do.
#include <QDialog>
#include <QPointer>

class FixedDialog : public QDialog {
    Q_OBJECT
public:
    explicit FixedDialog(QWidget* parent = nullptr);

    // The inside of the frame, which the user cannot resize.
    void setClientSize(int width, int height);

    // The control that has the focus at the first showing; at later showings
    // the focus returns to the control that had it when the dialog closed.
    void setFirstFocus(QWidget* control);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPointer<QWidget> focusAtShow;
};
