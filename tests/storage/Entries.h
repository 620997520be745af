#pragma once
// Entries of the kinds a folder may hold in place of a file, for the tests of
// what the storage accepts and what it leaves alone.
#include <QString>
#include <QStringList>

enum class TMadeEntry { File, Directory, SymbolicLink, Pipe };

// Makes `name` in `folder`; a file gets `contents`, a symbolic link points to
// a file beside it that holds `contents`.
void MakeEntry(const QString& folder, const QString& name, TMadeEntry kind, const QByteArray& contents = {});

// The names in `folder`, sorted.
QStringList EntryNames(const QString& folder);
