#pragma once
// Services of the running process.
#include <QString>

// The full path of the running executable as the kernel reports it; empty when
// it cannot be read (no /proc, or a path too long for the kernel to report).
QString ExecutablePath();

// Makes a write past the process's file size limit (ulimit -f) fail with an
// error, as on a full disk, instead of ending the process. For the very start
// of the program.
void IgnoreFileSizeLimitSignal();
