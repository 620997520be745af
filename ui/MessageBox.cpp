/*
 * Builds the box on the stack and blocks in exec() until the user closes it.
 */
#include "ui/MessageBox.h"

#include "model/GameTitle.h"
#include "ui/WindowOwner.h"

#include <QMessageBox>

void ShowMessageBox(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption.isEmpty() ? GameTitle() : caption, text, QMessageBox::Ok);
    AttachToOwner(&box);
    box.exec();
}
