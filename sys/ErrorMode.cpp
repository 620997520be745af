#include "sys/ErrorMode.h"

#ifdef _WIN32
#include <windows.h>
#endif

void SetFailCriticalErrorsMode() {
#ifdef _WIN32
    SetErrorMode(SEM_FAILCRITICALERRORS);
#endif
}
