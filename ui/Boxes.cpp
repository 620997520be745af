/*
 * Shows modal message boxes and turns exceptions from event handlers into error reports. Each box
 * is attached to its owner before exec(), which blocks until the box is closed.
 */
#include "ui/Boxes.h"

#include "model/GameTitle.h"
#include "ui/WindowRules.h"
#include "util/Errors.h"

#include <QMessageBox>

void ShowMessageBox(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption.isEmpty() ? GameTitle() : caption, text, QMessageBox::Ok);
    AttachToOwner(&box);
    box.exec();
}

void ShowErrorReport(const QString& message) {
    QString text = message;
    // A message that already ends in a full stop does not get a second one.
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    QMessageBox box(QMessageBox::Critical, GameTitle(), text, QMessageBox::Ok);
    AttachToOwner(&box);
    box.exec();
}

void Guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const ConvertError& error) {
        ShowErrorReport(error.message());
    } catch (const std::exception& error) {
        ShowErrorReport(QString::fromLocal8Bit(error.what()));
    }
}
