/*
 * Applies the settings that hold for the whole process: hint pause, random seed, drive-error mode.
 */
#include "app/Startup.h"

#include "sys/ErrorMode.h"
#include "ui/Application.h"
#include "util/Random.h"

namespace {
const int HintPauseMs = 1000000;
}

void RunUtilityStartup() {
    Application().SetHintHidePause(HintPauseMs);
    SeedRandom();
    SetFailCriticalErrorsMode();
}
