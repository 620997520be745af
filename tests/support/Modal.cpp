/*
 * Watches for the modal window with a one-millisecond timer, which keeps firing inside that
 * window's nested event loop.
 */
#include "Modal.h"

#include <QApplication>
#include <QTimer>

QWidget* ActiveModal() {
    return QApplication::activeModalWidget();
}

void AnswerNextModal(std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (QWidget* modal = ActiveModal()) {
            // Stopped before the callback, which may run events itself and must not be entered
            // twice.
            poll->stop();
            poll->deleteLater();
            answer(modal);
        }
    });
    poll->start();
}
