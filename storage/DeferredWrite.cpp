/*
 * Drives a write through three states with a single-shot timer, so waiting for the file happens in
 * the event loop. Only finish sleeps between attempts.
 */
#include "storage/DeferredWrite.h"

#include "storage/Attempts.h"
#include "util/Numbers.h"

DeferredWrite::DeferredWrite(std::function<FileOutcome()> tryOnce) : attempt(std::move(tryOnce)) {
    retry.setSingleShot(true);
    connect(&retry, &QTimer::timeout, this, [this] {
        if (state == State::Attempts)
            attemptNext();
        else if (state == State::Stuck)
            attemptWhileStuck();
    });
}

void DeferredWrite::request() {
    switch (state) {
    case State::Written:
        state = State::Attempts;
        heldAttempts = 0;
        attemptNext();
        break;
    case State::Attempts:
        break;  // the next attempt writes it too
    case State::Stuck:
        attemptWhileStuck();
        break;
    }
}

void DeferredWrite::attemptNext() {
    switch (attempt()) {
    case FileOutcome::Done:
        written();
        return;
    case FileOutcome::Held:
        // The 300th held attempt starts no further pause and falls through to stuck.
        if (++heldAttempts < FileAttempts) {
            retry.start(RandomBelow(AttemptPauseLimitMs));
            return;
        }
        break;
    case FileOutcome::Refused:
        break;
    }
    stuck();
}

void DeferredWrite::attemptWhileStuck() {
    // Does not go through stuck, so the once-a-second failures emit no further signal.
    if (attempt() == FileOutcome::Done)
        written();
    else
        retry.start(StuckRetryMs);
}

void DeferredWrite::written() {
    // A request can succeed while the timer is still running, and its timeout is no longer needed.
    retry.stop();
    state = State::Written;
}

void DeferredWrite::stuck() {
    state = State::Stuck;
    retry.start(StuckRetryMs);
    emit failed();
}

void DeferredWrite::finish() {
    if (pending() && Attempt(attempt))
        written();
}
