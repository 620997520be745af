/*
 * Types into controls by key clicks and answers message boxes from a timer, which keeps firing
 * inside a box's own event loop.
 */
#include "DialogDriving.h"

#include <QApplication>
#include <QTest>

void TypeText(QWidget* control, const QString& text) {
    // Qt's codes for Latin letters are those of the capitals; the text argument keeps the case.
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key(ch.toUpper().unicode()), QString(ch), Qt::NoModifier);
}

MessageBoxWatch::MessageBoxWatch() {
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [this] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (box && box->isVisible()) {
                boxes.append({box->windowTitle(), box->text(), box->icon()});
                box->done(QMessageBox::Ok);
            }
        }
    });
    poll.start();
}
