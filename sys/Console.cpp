#include "sys/Console.h"

void PrintToParentConsole() {
    // A program's standard output is its terminal's unless redirected.
}
