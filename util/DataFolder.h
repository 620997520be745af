#pragma once
#include <QString>
#include <optional>

// The game's folder among the player's data: $XDG_DATA_HOME/kvadrola, or
// $HOME/.local/share/kvadrola where XDG_DATA_HOME is unset or not an absolute
// path. None where neither gives an absolute path. The folder may not exist yet.
std::optional<QString> GameDataFolder();
