#pragma once
// The three settings of a game and the ranges the settings dialog brings
// them into. Values are 32-bit like the game's other numbers; a value read
// from a hand-edited settings file may lie outside its range.
#include <QtGlobal>
#include <algorithm>

struct GameSettings {
    qint32 squareSize = 0;    // side of the blue square, pixels
    qint32 frameWidth = 0;    // thickness of its frame, pixels
    qint32 tickInterval = 0;  // period of the shrinking ticks, milliseconds

    bool operator==(const GameSettings&) const = default;
};

struct SettingRange {
    qint64 lowest;
    qint64 highest;

    // Compared on the whole 64-bit number, so every number above the range
    // gives the highest value.
    qint32 clamp(qint64 value) const { return qint32(std::clamp(value, lowest, highest)); }
};

inline constexpr SettingRange SquareSizeRange{50, 400};
inline constexpr SettingRange FrameWidthRange{2, 20};
inline constexpr SettingRange TickIntervalRange{10, 100};
