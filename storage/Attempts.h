#pragma once
// Opening a file is retried for a while: another process may hold it briefly.
#include <functional>

constexpr int FileAttempts = 300;
constexpr int AttemptPauseLimitMs = 10;  // pauses are 0 to 9 ms

// Calls `attempt` until it succeeds, at most FileAttempts times, pausing a
// random 0 to 9 ms after every failure (the last one included). True when an
// attempt succeeded.
bool Attempt(const std::function<bool()>& attempt);
