#pragma once

// The program's pseudo-random generator, seeded once at start-up from the
// clock; it feeds the pauses between file attempts.
void SeedRandom();
int RandomBelow(int limit);  // a whole number from 0 to limit - 1
