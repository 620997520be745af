#pragma once
#include <QString>
#include <optional>

// The folder of the running executable, without a trailing separator (the
// root is the empty text, as FolderOf gives it); the settings and history
// files live there. None when the system cannot tell where the executable
// lies: nothing may then be written anywhere in its stead (see PathInFolder).
std::optional<QString> ExeFolder();
