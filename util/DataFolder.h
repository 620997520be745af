#pragma once
#include <QString>
#include <optional>

// The game's folder among the player's data: "kvadrola" in the system's
// folder for the user's application data (sys/UserDataFolder.h), such as
// ~/.local/share/kvadrola or %APPDATA%\kvadrola. None where the system names
// no such folder. The folder may not exist yet.
std::optional<QString> GameDataFolder();
