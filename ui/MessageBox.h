#pragma once
#include <QString>

// A plain modal box with the text, an OK button and no icon, owned by no
// window; an empty caption shows the application title.
void ShowMessageBox(const QString& caption, const QString& text);
