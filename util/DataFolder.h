#pragma once
#include <QString>
#include <vector>

// The game's folders among the player's data, best first: "kvadrola" in each
// of the system's folders for the user's application data
// (sys/UserDataFolder.h), such as ~/.local/share/kvadrola or
// %APPDATA%\kvadrola. The folders may not exist yet.
std::vector<QString> GameDataFolders();
