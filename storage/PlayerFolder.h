#pragma once
// The one folder that holds the player's files, "Программа.ini" and
// "История.txt", for a whole run.
#include <QString>
#include <optional>

// Whether the game may keep its files in `folder`: entries can be made there
// (a missing file is created, and the settings file is rewritten through a
// new file beside it) and each of the two files that exists can be written.
bool PlayerFilesWritableIn(const QString& folder);

// Beside the executable where the game may keep its files there (a portable
// folder, an install of the player's own, a build folder); else the player's
// data folder, created when missing (a system-wide install). None when
// neither folder is known: nothing is written then.
std::optional<QString> PlayerFolder(const std::optional<QString>& besideExecutable,
                                    const std::optional<QString>& dataFolder);
