#pragma once
// The notice that no folder can take the player's files: the game then plays
// on without them.
#include <QString>

// The message, in the interface's language, without its full stop.
QString NoFilesMessage();

// Writes the message to standard error and shows it in the error box.
void ShowNoFilesNotice();
