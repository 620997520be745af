/*
 * Sets the error mode process-wide, replacing any flags set before.
 */
#include "sys/ErrorMode.h"

#include <windows.h>

void SetFailCriticalErrorsMode() {
    SetErrorMode(SEM_FAILCRITICALERRORS);
}
