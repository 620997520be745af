#pragma once
#include <QWidget>

// Shows the form application-modal and runs a nested event loop until the
// form is hidden again (closed, or hidden by its own code). Every timer of
// the program keeps ticking meanwhile.
void ShowModal(QWidget* form);
