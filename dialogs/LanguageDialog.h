#pragma once
// "Язык интерфейса...": the player picks Russian, English or the system's
// language. The pick is remembered for that player and takes effect at the
// game's next start, as the whole interface, Qt's own texts included, is
// made in one language at start.
#include <QWidget>

// Asks for the language over `parent`, remembers a changed pick and says
// when it takes effect (or that it could not be remembered).
void ChooseInterfaceLanguage(QWidget* parent);
