#include "util/ExeFolder.h"

#include "sys/Process.h"
#include "util/Text.h"

#include <QFile>

namespace {

QString& FolderOverride() {
    static QString folder;
    return folder;
}

}  // namespace

QString ExeFolder() {
    if (!FolderOverride().isEmpty())
        return FolderOverride();
    return FolderOf(QFile::decodeName(ExecutablePath()));
}

void SetExeFolder(const QString& folder) {
    FolderOverride() = folder;
}
