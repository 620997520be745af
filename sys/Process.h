#pragma once
// Services of the running process.
#include <QString>

// The full path of the running executable as the kernel reports it; empty when
// it cannot be read (no /proc, or a path too long for the kernel to report).
QString ExecutablePath();

// Blocks the calling thread for the given number of milliseconds.
void SleepMilliseconds(int milliseconds);
