#pragma once
// Paths as text: taken apart and joined, and the folders the game's files may
// live in.
#include <QString>
#include <optional>
#include <vector>

// Paths are taken apart at the last separator: "/", and on Windows "\" as
// well; elsewhere "\" is an ordinary character of a name.
struct PathParts {
    QString folder;     // before the last separator, without it
    QString name;       // between the separator and the last dot after it
    QString extension;  // after that dot, empty when there is none
};
PathParts SplitPath(const QString& path);
QString FolderOf(const QString& path);
QString FileNameOf(const QString& path);  // name and extension joined by a dot

// The path of the file `fileName` in `folder` (a folder as FolderOf gives it:
// the empty text is the root). A folder that is not known gives no path, the
// empty text, which every file operation refuses.
QString PathInFolder(const std::optional<QString>& folder, const QString& fileName);

// The folder of the running executable, without a trailing separator (the
// root is the empty text, as FolderOf gives it); the settings file and the
// journal live there. None when the system cannot tell where the executable
// lies: nothing may then be written anywhere in its stead (see PathInFolder).
std::optional<QString> ExeFolder();

// The game's folders among the player's data, best first: "kvadrola" in each
// of the system's folders for the user's application data
// (sys/UserDataFolder.h), such as ~/.local/share/kvadrola or
// %APPDATA%\kvadrola. The folders may not exist yet.
std::vector<QString> GameDataFolders();
