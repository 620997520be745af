#pragma once

// Sends what Qt has queued for the window system now, without handling any
// event: a change of a window's property (its opacity, say) otherwise waits
// until something else flushes the connection. Nothing to do where the
// platform sends at once.
void FlushWindowSystem();
