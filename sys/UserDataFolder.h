#pragma once
// Where the system keeps the user's application data.
#include <QString>
#include <vector>

// The folders for the user's application data, best first; the caller takes
// the first it can use. POSIX: $XDG_DATA_HOME where it is an absolute path,
// then $HOME/.local/share, with the home folder from the password database
// where HOME is unset, empty or not an absolute path. Windows: the user's
// roaming application data folder (%APPDATA%). Without a trailing separator;
// the root is the empty text. The folders may not exist yet.
std::vector<QString> UserDataFolders();
