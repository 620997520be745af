#include "TempFolder.h"

#include <QDir>
#include <QFile>

TempFolder::~TempFolder() {
    // The storage leaves the folder of the file it last touched as the current
    // directory (storage/LineFiles.h), and Windows removes no folder that is
    // a current directory.
    QDir::setCurrent(QDir::tempPath());
}

QString TempFolder::path() const {
    return QDir::toNativeSeparators(dir.path());
}

QString TempFolder::file(const QString& name) const {
    return QDir::toNativeSeparators(dir.filePath(name));
}

void TempFolder::write(const QString& name, const QByteArray& bytes) const {
    QFile out(file(name));
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
}

QByteArray TempFolder::read(const QString& name) const {
    QFile in(file(name));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}
