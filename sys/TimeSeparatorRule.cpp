/*
 * Keeps a single listed character; longer, empty or unlisted text becomes a colon.
 */
#include "sys/TimeSeparatorRule.h"

QChar TimeSeparatorOrColon(QStringView written) {
    static constexpr QStringView Punctuation = u"!\"#$&'()*+,-./:;<=>?@[\\]^_`{|}~";
    if (written.size() == 1 && Punctuation.contains(written[0]))
        return written[0];
    return QLatin1Char(':');
}
