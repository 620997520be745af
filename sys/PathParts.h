#pragma once
// Native paths (sys/NativePath.h) taken apart and joined at the system's
// separators: "/", and on Windows "\" as well.
#include <QByteArray>

// The folder that holds the entry `path` names: "." for a bare name, the root
// itself ("/", "C:\") for an entry in the root.
QByteArray FolderOfPath(const QByteArray& path);

// The path of the entry `name` in `folder`.
QByteArray InFolder(const QByteArray& folder, const QByteArray& name);
