/*
 * Reduces the executable's path to its folder, and an empty path to nullopt.
 */
#include "util/ExeFolder.h"

#include "sys/Process.h"
#include "util/Text.h"

std::optional<QString> ExeFolder() {
    const QString executable = ExecutablePath();
    if (executable.isEmpty())
        return std::nullopt;
    return FolderOf(executable);
}
