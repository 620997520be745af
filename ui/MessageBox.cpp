#include "ui/MessageBox.h"

#include "ui/Application.h"

#include <QMessageBox>

void ShowMessageBox(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption.isEmpty() ? Application().Title() : caption, text,
                    QMessageBox::Ok);
    box.exec();
}
