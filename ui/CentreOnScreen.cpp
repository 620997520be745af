/*
 * Centres a window by its outer frame on the screen's full geometry, not the available area.
 */
#include "ui/CentreOnScreen.h"

#include <QScreen>

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->geometry().center());
    window->move(frame.topLeft());
}
