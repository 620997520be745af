#pragma once
// Where the system keeps the user's application data.
#include <QString>
#include <optional>

// POSIX: $XDG_DATA_HOME, or $HOME/.local/share where that is unset or not an
// absolute path; none where neither gives an absolute path. Windows: the
// user's roaming application data folder (%APPDATA%). Without a trailing
// separator; the root is the empty text. The folder may not exist yet.
std::optional<QString> UserDataFolder();
