#include "sys/Locale.h"

#include <langinfo.h>
#include <cstring>

namespace {

bool IsAsciiPunctuation(char c) {
    return c != '\0' && std::strchr("!\"#$&'()*+,-./:;<=>?@[\\]^_`{|}~", c) != nullptr;
}

}  // namespace

QChar TimeSeparator() {
    // The locale's time format reads like "%H:%M:%S" (the application has
    // adopted the user's locale): the separator is what stands between the
    // hours and the next field. Only one ASCII punctuation character counts:
    // words such as the Japanese "時" are no separator, and the history file's
    // Windows-1251 text could not hold most of them anyway.
    const char* format = nl_langinfo(T_FMT);
    const char* hours = format ? std::strstr(format, "%H") : nullptr;
    if (hours) {
        const char* separator = hours + 2;
        if (std::strcspn(separator, "%") == 1 && IsAsciiPunctuation(*separator))
            return QLatin1Char(*separator);
    }
    return QLatin1Char(':');
}
