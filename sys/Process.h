#pragma once
// Services of the running process.
#include <QByteArray>

// The full path of the running executable, as the kernel reports it.
QByteArray ExecutablePath();

// Blocks the calling thread for the given number of milliseconds.
void SleepMilliseconds(int milliseconds);
