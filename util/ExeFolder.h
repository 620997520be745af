#pragma once
#include <QString>

// The folder of the running executable, without a trailing separator; the
// settings and history files live there.
QString ExeFolder();
