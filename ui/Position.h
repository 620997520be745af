#pragma once
#include <QWidget>

// Places the window in the middle of the screen it is on (its available
// area, without panels), frame included.
void CentreOnScreen(QWidget* window);
