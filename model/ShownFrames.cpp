/*
 * Searches the frames from the newest back, so the first one not later than the moment is the
 * answer.
 */
#include "model/ShownFrames.h"

void ShownFrames::shown(qint32 side, EventTime moment) {
    frames.append({side, moment});
}

std::optional<qint32> ShownFrames::sideAt(EventTime moment) const {
    for (auto frame = frames.crbegin(); frame != frames.crend(); ++frame) {
        if (AtOrBefore(frame->moment, moment))
            return frame->side;
    }
    return std::nullopt;
}
