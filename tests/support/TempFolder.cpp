#include "TempFolder.h"

#include <QDir>
#include <QFile>

TempFolder::~TempFolder() {
    // The storage leaves the folder of the file it last touched as the current
    // directory (storage/LineFiles.h), and Windows removes no folder that is
    // a current directory.
    QDir::setCurrent(QDir::tempPath());
}

QString TempFolder::Path() const {
    return QDir::toNativeSeparators(Dir.path());
}

QString TempFolder::File(const QString& name) const {
    return QDir::toNativeSeparators(Dir.filePath(name));
}

void TempFolder::Write(const QString& name, const QByteArray& bytes) const {
    QFile file(File(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray TempFolder::Read(const QString& name) const {
    QFile file(File(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
