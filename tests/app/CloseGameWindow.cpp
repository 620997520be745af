/*
 * A timer looks for the active modal window each millisecond, closes any other than the game
 * window, and removes itself once that one is up.
 */
#include "CloseGameWindow.h"

#include "support/Modal.h"

#include <QTimer>

void CloseGameWindowWhenShown(const QWidget& gameWindow, std::function<void(QWidget* game)> whileShown) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, &gameWindow, whileShown] {
        QWidget* modal = ActiveModal();
        if (!modal)
            return;
        if (modal != &gameWindow) {
            modal->close();
            return;
        }
        // Stopped first, so that events handled inside `whileShown` cannot fire it again.
        poll->stop();
        poll->deleteLater();
        if (whileShown)
            whileShown(modal);
        modal->close();
    });
    poll->start(1);
}
