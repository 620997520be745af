#include "util/ExeFolder.h"

#include "sys/Process.h"
#include "util/Text.h"

namespace {

QString& FolderOverride() {
    static QString folder;
    return folder;
}

}  // namespace

std::optional<QString> ExeFolder() {
    if (!FolderOverride().isEmpty())
        return FolderOverride();
    const QString executable = ExecutablePath();
    if (executable.isEmpty())
        return std::nullopt;
    return FolderOf(executable);
}

void SetExeFolder(const QString& folder) {
    FolderOverride() = folder;
}
