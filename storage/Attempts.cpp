/*
 * Retries by sleeping in the calling thread: 300 held attempts with pauses of at most 9 ms sleep
 * up to 2.7 seconds.
 */
#include "storage/Attempts.h"

#include "sys/Process.h"
#include "util/Random.h"

bool Attempt(const std::function<FileOutcome()>& attempt) {
    for (int tried = 0; tried < FileAttempts; ++tried) {
        switch (attempt()) {
        case FileOutcome::Done:
            return true;
        case FileOutcome::Refused:
            return false;
        case FileOutcome::Held:
            SleepMilliseconds(RandomBelow(AttemptPauseLimitMs));
            break;
        }
    }
    return false;
}
