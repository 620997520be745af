#include "storage/Attempts.h"

#include "util/Numbers.h"

#include <QThread>

bool Attempt(const std::function<FileOutcome()>& attempt) {
    for (int tried = 0; tried < FileAttempts; ++tried) {
        switch (attempt()) {
        case FileOutcome::Done:
            return true;
        case FileOutcome::Refused:
            return false;
        case FileOutcome::Held:
            QThread::msleep(RandomBelow(AttemptPauseLimitMs));
            break;
        }
    }
    return false;
}
