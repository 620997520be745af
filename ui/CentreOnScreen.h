#pragma once
#include <QWidget>

// Places the window, frame included, in the middle of the screen it is on.
void CentreOnScreen(QWidget* window);
