#include "util/ExeFolder.h"

#include "sys/Process.h"
#include "util/Text.h"

#include <QFile>

QString ExeFolder() {
    return FolderOf(QFile::decodeName(ExecutablePath()));
}
