#pragma once
#include <QString>

// The game's title: the game window's caption, the welcome screen's big word,
// the help text's heading and the caption of boxes that have none of their own.
inline const QString GameTitle = QStringLiteral("Квадрола");
