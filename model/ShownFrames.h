#pragma once
// What the field had on the screen, and from when: the red square's side of
// each frame the window system showed while the square shrinks. A press is
// judged by the frame that was on the screen at the press's own moment, not
// by the side the game has reached when it handles the press.
//
// Moments are on the clock of the input events: milliseconds that wrap at
// 2^32, as X11 and Wayland stamp them. Frames are kept in the order shown; a
// game shows a few hundred at most.
#include <QList>
#include <QtGlobal>
#include <optional>

using EventTime = quint32;

// Whether `moment` lies at or before `reference`, across the clock's wrap.
inline bool AtOrBefore(EventTime moment, EventTime reference) {
    return qint32(reference - moment) >= 0;
}

// An input event's stamp that lies ahead of `now`, or more than this far
// behind it, was made on another clock than the one frames are timed on.
inline constexpr quint32 LongestEventAgeMs = 10'000;

inline bool OnTheFramesClock(EventTime stamp, EventTime now) {
    return AtOrBefore(stamp, now) && now - stamp <= LongestEventAgeMs;
}

class ShownFrames {
public:
    // A new game: nothing of the field is on the screen yet.
    void clear() { frames.clear(); }
    // The frame with a red square of `side` was on the screen from `moment` on.
    void shown(qint32 side, EventTime moment);
    // The side on the screen at `moment`: that of the last frame shown at or
    // before it; none when no frame had been shown by then.
    std::optional<qint32> sideAt(EventTime moment) const;

private:
    struct Frame {
        qint32 side;
        EventTime moment;
    };
    QList<Frame> frames;
};
