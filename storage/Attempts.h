#pragma once
// Opening a file is tried again for a while when another process holds it:
// it may let go of it a moment later. Any other refusal is final.
#include "sys/FileOutcome.h"

#include <functional>

constexpr int FileAttempts = 300;
constexpr int AttemptPauseLimitMs = 10;  // pauses are 0 to 9 ms

// Calls `attempt` until it is done, at most FileAttempts times, pausing a
// random 0 to 9 ms after every attempt that found the file held (the last one
// included); an attempt refused for good ends it at once. True when an
// attempt was done.
bool Attempt(const std::function<FileOutcome()>& attempt);
