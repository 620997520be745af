#include "storage/Attempts.h"

#include "sys/Process.h"
#include "util/Random.h"

bool Attempt(const std::function<bool()>& attempt) {
    for (int tried = 0; tried < FileAttempts; ++tried) {
        if (attempt())
            return true;
        SleepMilliseconds(RandomBelow(AttemptPauseLimitMs));
    }
    return false;
}
