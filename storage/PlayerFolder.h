#pragma once
// The one folder that holds the player's files, "Программа.ini" and
// "История.txt", for a whole run.
#include <QString>
#include <optional>
#include <vector>

// Whether the game may keep its files in `folder` from scratch: entries can
// be made there (a missing file is created, and the settings file is
// rewritten through a new file beside it) and each of the two files that
// exists can be written.
bool PlayerFilesWritableIn(const QString& folder);

// Whether both files exist in `folder` and can be written, each a regular
// file or a link to one that the player may follow (sys/FileAccess.h): they
// are then rewritten and appended to in place, whatever the folder allows.
bool PlayerFilesKeptIn(const QString& folder);

// Beside the executable where that folder can take the files, or holds both
// and they can be written (a portable folder, an install of the player's own,
// a shared folder prepared for the player, a build folder); else the first of
// the player's data folders that exists or can be made and takes the files.
// None when no folder will do: nothing is written then. With
// MissingFolders::LeftAlone a data folder that does not exist yet is passed
// over instead of made, for a caller that only reads.
enum class MissingFolders { Made, LeftAlone };
std::optional<QString> PlayerFolder(const std::optional<QString>& besideExecutable,
                                    const std::vector<QString>& dataFolders,
                                    MissingFolders missing = MissingFolders::Made);
