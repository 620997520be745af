/*
 * A dialog of fixed size that takes its place and its focus anew whenever the program shows it.
 * focusAtShow carries the focus between showings: setFirstFocus sets it, showEvent applies it, and
 * hideEvent replaces it with the control focused at that moment.
 */
#include "ui/FixedDialog.h"

#include "ui/WindowRules.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QShowEvent>

FixedDialog::FixedDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    RefuseMaximise(this);
}

void FixedDialog::setClientSize(int width, int height) {
    setFixedSize(width, height);
}

void FixedDialog::setFirstFocus(QWidget* control) {
    focusAtShow = control;
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject on Esc; here no button is bound to it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FixedDialog::showEvent(QShowEvent* event) {
    // Spontaneous events come from the window system, as on restoring a minimised window; position
    // and focus then stay.
    if (!event->spontaneous()) {
        AttachToOwner(this);
        CentreOnScreen(this);
        if (focusAtShow)
            focusAtShow->setFocus();
    }
    QDialog::showEvent(event);
}

void FixedDialog::hideEvent(QHideEvent* event) {
    if (!event->spontaneous() && focusWidget())
        focusAtShow = focusWidget();
    QDialog::hideEvent(event);
}
