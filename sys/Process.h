#pragma once
// Services of the running process.
#include <QString>
#include <QStringList>

// The program's arguments, its own name first, each as the player typed it.
// main()'s argc and argv are where they are read from but on Windows, where
// argv holds only what the ANSI code page can (a Cyrillic name on a Western
// system loses its letters): there the wide command line is read instead.
QStringList ProgramArguments(int argc, char** argv);

// The full path of the running executable as the kernel reports it; empty when
// it cannot be read (no /proc, or a path too long for the kernel to report).
QString ExecutablePath();

// Makes a write past the process's file size limit (ulimit -f) fail with an
// error, as on a full disk, instead of ending the process. For the very start
// of the program.
void IgnoreFileSizeLimitSignal();
