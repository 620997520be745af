#pragma once
#include <QWidget>

// Shows the form application-modal and runs a nested event loop until the
// program hides it again (closed, or hidden by its own code; minimising does
// not count). Every timer of the program keeps ticking meanwhile.
void ShowModal(QWidget* form);
