#pragma once
#include <QCoreApplication>
#include <QString>

// The game's title: the game window's caption, the welcome screen's big word,
// the help text's heading and the caption of boxes that have none of their
// own. Asked for each time, so it is in the language chosen at start.
inline QString GameTitle() {
    return QCoreApplication::translate("Kvadrola", "Квадрола", "the game's title");
}
