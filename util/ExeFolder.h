#pragma once
#include <QString>

// The folder of the running executable, without a trailing separator; the
// settings and history files live there.
QString ExeFolder();

// Points ExeFolder() elsewhere for the rest of the process (tests use a fresh
// temporary folder); an empty folder restores the executable's own.
void SetExeFolder(const QString& folder);
