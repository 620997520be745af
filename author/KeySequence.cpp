/*
 * Helpers for the progress flags; StepsSet clamps its bounds to the span, so out-of-range indices
 * are never read.
 */
#include "author/KeySequence.h"

#include <algorithm>

bool StepsSet(std::span<const bool> flags, int lo, int hi) {
    lo = std::max(lo, 0);
    hi = std::min(hi, static_cast<int>(flags.size()) - 1);
    return hi < lo || std::all_of(flags.begin() + lo, flags.begin() + hi + 1, [](bool flag) { return flag; });
}

void ClearSteps(std::span<bool> flags) {
    std::fill(flags.begin(), flags.end(), false);
}
