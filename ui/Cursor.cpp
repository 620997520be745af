/*
 * Moves the mouse pointer through QCursor, in global screen coordinates.
 */
#include "ui/Cursor.h"

#include <QCursor>

void SetCursorPos(const QPoint& screenPoint) {
    QCursor::setPos(screenPoint);
}
