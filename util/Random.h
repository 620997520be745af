#pragma once

// A whole number from 0 to limit - 1 from Qt's system-seeded generator; it
// feeds the pauses between file attempts, so two copies of the game that
// wait for one file do not retry in step.
int RandomBelow(int limit);
