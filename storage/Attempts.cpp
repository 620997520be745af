#include "storage/Attempts.h"

#include "sys/Process.h"
#include "util/Random.h"

bool Attempt(const std::function<TFileOutcome()>& attempt) {
    for (int tried = 0; tried < FileAttempts; ++tried) {
        switch (attempt()) {
        case TFileOutcome::Done:
            return true;
        case TFileOutcome::Refused:
            return false;
        case TFileOutcome::Held:
            SleepMilliseconds(RandomBelow(AttemptPauseLimitMs));
            break;
        }
    }
    return false;
}
