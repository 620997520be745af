#include "sys/ErrorMode.h"

void SetFailCriticalErrorsMode() {
    // Only Windows puts up such boxes.
}
