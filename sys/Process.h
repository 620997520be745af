#pragma once
// Services of the running process.
#include <QByteArray>

// The full path of the running executable, as the kernel reports it.
QByteArray ExecutablePath();

// Blocks the calling thread for the given number of milliseconds.
void SleepMilliseconds(int milliseconds);

// Makes a write past the process's file size limit (ulimit -f) fail with an
// error, as on a full disk, instead of ending the process. For the very start
// of the program.
void IgnoreFileSizeLimitSignal();
