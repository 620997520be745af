#pragma once
// The console of a program that opens windows rather than a console.

// Makes the standard output print in the console the program was started
// from, where it has none of its own: on Windows a windowed program starts
// without one even when a console started it. Elsewhere, and where the output
// goes to a file or a pipe already, it stays as it is.
void PrintToParentConsole();
