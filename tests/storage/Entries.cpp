#include "Entries.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

void MakeEntry(const QString& folder, const QString& name, TMadeEntry kind, const QByteArray& contents) {
    const QString path = folder + u'/' + name;
    switch (kind) {
    case TMadeEntry::File: {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        break;
    }
    case TMadeEntry::Directory:
        ASSERT_TRUE(QDir(folder).mkdir(name));
        break;
    case TMadeEntry::SymbolicLink:
        MakeEntry(folder, QStringLiteral("target"), TMadeEntry::File, contents);
        ASSERT_TRUE(QFile::link(folder + QStringLiteral("/target"), path));
        break;
    case TMadeEntry::Pipe:
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        break;
    }
}

QStringList EntryNames(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
