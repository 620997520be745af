#include "CloseGameWindow.h"

#include "game/TForm2.h"
#include "support/Modal.h"

#include <QTimer>

void CloseGameWindowWhenShown(std::function<void(QWidget* game)> whileShown) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, whileShown] {
        QWidget* modal = ActiveModal();
        if (!modal)
            return;
        if (modal != Form2) {
            modal->close();
            return;
        }
        poll->stop();
        poll->deleteLater();
        if (whileShown)
            whileShown(modal);
        modal->close();
    });
    poll->start(1);
}
