#pragma once

// The whole run of the game on the Qt application that main() constructed:
// the start-up steps in their order, the message loop (splash, game window,
// closing window), and the destruction of the forms when the loop ends.
// Returns the loop's exit code.
int RunProgram();
