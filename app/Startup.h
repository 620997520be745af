#pragma once

// The utility layer's start-up step, run once after the Qt application exists
// and before the title is set: hints stay up for 1,000 s, the pseudo-random
// generator is seeded from the clock, critical drive errors fail quietly, and
// the key-sequence watcher starts (it ticks from the first event on, during
// the splash already).
void RunUtilityStartup();
