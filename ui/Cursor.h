#pragma once
#include <QPoint>

// Moves the mouse pointer to a point of the screen.
void SetCursorPos(const QPoint& screenPoint);
