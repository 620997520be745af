#include "ui/FixedDialog.h"

#include "ui/Position.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QShowEvent>

TFixedDialog::TFixedDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {}

void TFixedDialog::SetClientSize(int width, int height) {
    setFixedSize(width, height);
}

void TFixedDialog::SetFirstFocus(QWidget* control) {
    FocusAtShow = control;
}

void TFixedDialog::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject on Esc; here no button is bound to it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFixedDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        CentreOnScreen(this);
        if (FocusAtShow)
            FocusAtShow->setFocus();
    }
    QDialog::showEvent(event);
}

void TFixedDialog::hideEvent(QHideEvent* event) {
    if (!event->spontaneous() && focusWidget())
        FocusAtShow = focusWidget();
    QDialog::hideEvent(event);
}
