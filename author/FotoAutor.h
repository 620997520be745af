#pragma once
// The hidden author window and the key-sequence watcher that opens it.

// Creates the process-wide watcher; its polling starts with the event loop.
void StartKeyWatcher();
