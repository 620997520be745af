#pragma once
// The hidden key sequence that opens the author window, one virtual-key code
// per step: the first letter is typed with Shift held, the next six letters
// follow alone, then eight digits from the main row or the keypad.
#include <array>
#include <span>

constexpr int StepCount = 15;
constexpr int FirstDigitStep = 7;  // index of the first digit in KeySequence

constexpr std::array<int, StepCount> KeySequence = {
    'K', 'V', 'A', 'D', 'R', 'O', 'L', '3', '1', '4', '1', '5', '9', '2', '6',
};

constexpr bool SequenceHasItsShape() {
    for (int step = 0; step < StepCount; ++step) {
        const int key = KeySequence[step];
        const bool letter = key >= 'A' && key <= 'Z';
        const bool digit = key >= '0' && key <= '9';
        if (step < FirstDigitStep ? !letter : !digit)
            return false;
    }
    return true;
}
static_assert(SequenceHasItsShape(), "seven letters, then eight digits");

// The progress through the sequence: flag i is set once step i + 1 has been
// accepted.
using SequenceSteps = std::array<bool, StepCount>;

// True when every flag from lo to hi is set; lo is at least 0, hi at most the
// last index, and an empty range holds.
bool StepsSet(std::span<const bool> flags, int lo, int hi);
void ClearSteps(std::span<bool> flags);
