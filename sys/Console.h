#pragma once
// The console of a program that opens windows rather than a console.
#include <QString>

// Makes the standard output print in the console the program was started
// from, where it has none of its own: on Windows a windowed program starts
// without one even when a console started it. Elsewhere, and where the output
// goes to a file or a pipe already, it stays as it is.
void PrintToParentConsole();

// Writes the text to the standard output and flushes it: to a file or a pipe
// as UTF-8, to a console as its characters (a Windows console would show
// UTF-8 bytes in its own code page, 866 for Russian). True when all of it
// was written.
bool WriteStandardOutput(const QString& text);
